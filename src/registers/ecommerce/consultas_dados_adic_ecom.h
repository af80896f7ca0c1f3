#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The store's own lists the additional-data form shows, read on the
// connection given (not owned): the category tree (CATEGORIASECOM) and the
// grid attributes (ATRIBUTOGRADEECOM). The store integration maintains
// both; this program only reads them. Database errors reach the caller.
class TConsultasDadosAdicEcom {
public:
    explicit TConsultasDadosAdicEcom(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // (CODCATEGORIA, DESCRICAO) of the categories directly under that
    // code ("0": the top ones), by CODCATEGORIA.
    QList<QPair<QString, QString>> CategoriasFilhas(const QString& CodSuperior);
    // (CODATRIBUTO, DESCRICAO) of every grid attribute, by CODATRIBUTO.
    QList<QPair<QString, QString>> AtributosGrade();

private:
    TCustomConnection* conexao_;
};
