#pragma once

#include <QString>

class TSQLConnection;

// The description of the grid of a product item, by the product's grid
// type: 2 and any type outside 2 to 5 "GRADE PADRÃO"; 3 and 4 the grid's
// description ("GRADE PADRÃO" for "0000" without a grid row, empty for
// another code without one); 5 the descriptions of its two sub-grids (the
// first two characters and the next four), the one of division type 1
// first. A sub-grid code without a row adds an empty description. A failure
// is raised as "Houve um problema ao consultar a descrição da grade.\r", its
// message, "\r" and its class name.
void PRetornaDescricaoGrade(const QString& CodGrade, int TipoGrade, TSQLConnection* Conexao, QString& Descricao);
