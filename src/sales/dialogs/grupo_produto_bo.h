#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class TSQLConnection;

// The maximum discount of a product's group (GRUPROD.DescontoMaximoGrupo),
// asked only while PARAFAT.UltrapassarDescontoMaximoGrupo is on. One shared
// instance; every call reads afresh on the shared connection.
class TGrupoProdutoBO {
public:
    static TGrupoProdutoBO* getInstancia();

    // The maximum discount percentage of the product's group; 0 when the
    // rule is off (nothing is read then) or the product has no group. The
    // code is left-padded with zeros to 6 characters.
    double RetornaDescontoMaximo(const QString& Produto);
    // The same for several products at once, by code as given; one reader
    // serves them all.
    QHash<QString, double> RetornaDescontosMaximos(const QStringList& Produtos);
    // Whether the rule is on: PARAFAT.UltrapassarDescontoMaximoGrupo not 0.
    int RegraDescontoMaximoGrupo();

private:
    TGrupoProdutoBO() = default;
    static TSQLConnection* conexao();
};
