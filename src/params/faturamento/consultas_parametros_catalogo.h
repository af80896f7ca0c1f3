#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;

// The reads of the billing parameters' lists: the operation types the
// cost and sale-price lists offer, the tax profiles' items and the
// branch's tax regime.
class TConsultasParametrosCatalogo {
public:
    explicit TConsultasParametrosCatalogo(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The items of the operation types of those kinds (TPOPERACAO), in table
    // order, each as the code, " -- " and the description.
    QStringList OperacoesDosTipos(const QStringList& Tipos);
    // Whether the tax profiles have any item (PERFILIMPOSTO_ITENS).
    bool ExisteItemPerfilImposto();
    // FILIAIS.REGIMETRIBUTARIO of the branch, trimmed; empty without a row.
    QString RegimeTributario(const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
