-- Design version of the data database. Raise it with every change of its tables or columns.
INSERT INTO T_VERSION (NUMERO) VALUES (1);
