#pragma once

#include "clsCampoRegError.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace gestor_errores {

class clsGestorErrores;

// One error of a list: the definition's code, the object and field it concerns, the values involved
// and a complementary text; it builds its own message text in either language.
class clsRegError {
public:
    clsRegError();

    qint32 lngCodigo() const { return m_lngCodigo; }
    void lngCodigo(qint32 p_lngCodigo) { m_lngCodigo = p_lngCodigo; }
    QString strObjeto() const { return m_strObjeto; }
    void strObjeto(const QString& p_strObjeto) { m_strObjeto = p_strObjeto; }
    qint32 lngObjetoNdx() const { return m_lngObjetoNdx; }
    void lngObjetoNdx(qint32 p_lngObjetoNdx) { m_lngObjetoNdx = p_lngObjetoNdx; }
    QString strTextoComplementario() const { return m_strTextoComplementario; }
    void strTextoComplementario(const QString& p_str) { m_strTextoComplementario = p_str; }
    std::shared_ptr<clsCampoRegError> objCampo() const { return m_objCampo; }
    void objCampo(std::shared_ptr<clsCampoRegError> p_obj) { m_objCampo = std::move(p_obj); }
    std::shared_ptr<clsCampoRegError> objCampoAdicional() const { return m_objCampoAdicional; }
    void objCampoAdicional(std::shared_ptr<clsCampoRegError> p_obj) { m_objCampoAdicional = std::move(p_obj); }

    // The text for a message box in the language ("E" Basque, anything else Castilian), from the texts of
    // p_objGestorErrores. For a record on a defined field, p_strCampo receives the field's name.
    QString strMsgBox(const clsGestorErrores* p_objGestorErrores, const QString& p_strIdioma,
                      QString& p_strCampo) const;

private:
    qint32 m_lngCodigo = 0;
    QString m_strObjeto;
    qint32 m_lngObjetoNdx = 0;
    QString m_strTextoComplementario;
    std::shared_ptr<clsCampoRegError> m_objCampo;
    std::shared_ptr<clsCampoRegError> m_objCampoAdicional;
};

}  // namespace gestor_errores
