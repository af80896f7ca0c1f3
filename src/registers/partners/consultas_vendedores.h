#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <optional>

class TCustomConnection;

// What the seller register reads beyond its DAOs to decide a deletion: the
// technicians and customers linked to a seller, and the documents that name
// it. Every value is bound.
class TConsultasVendedores {
public:
    explicit TConsultasVendedores(TCustomConnection* Conexao) : conexao_(Conexao) {}

private:
    TCustomConnection* conexao_;
};

// What the payment terms register reads to decide whether a term is in use,
// whether a customer or a card administrator has it, and what keeps it from
// being deactivated. Every value is bound.
class TConsultasPrazosPagamento {
public:
    explicit TConsultasPrazosPagamento(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The first table, in the fixed order of the documents and registers,
    // that names the term (orders billed "X" and cancelled invoices do not
    // count; the web shop's and billing settings answer as "parâmetros");
    // nothing when none does. A table this database lacks, or whose rows
    // carry no term column, is left out (the catalogue is read once).
    std::optional<QString> TabelaQueUsaPrazo(const QString& CodPrazo);
    // Whether a customer has the term.
    bool PrazoEmCliente(const QString& CodPrazo);
    // Whether a card or covenant administrator (CARTCON) has the term.
    bool PrazoEmCartaoConvenio(const QString& CodPrazo);

    // What keeps the term from being deactivated: at most ten cards, ten
    // customers, ten covenants and ten finance companies, by entity
    // ("CARTÃO", "CLIENTE", "CONVENIO", "FINANCEIRA") and code.
    struct TVinculo {
        QString Entidade;
        QString Codigo;
        QString Descricao;
    };
    QList<TVinculo> VinculosDoPrazo(const QString& CodPrazo);

private:
    // The columns naming a term of each table of the database, by table.
    const QHash<QString, QStringList>& colunasDePrazo();

    TCustomConnection* conexao_;
    std::optional<QHash<QString, QStringList>> colunasPrazo_;
};
