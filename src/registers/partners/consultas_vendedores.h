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

    // Every seller (all columns, upper-case names) in code order; one by
    // its code (empty when none).
    QList<QVariantHash> Todos();
    QVariantHash Vendedor(const QString& CodVendedor);
    // The highest code made of digits alone ("" for none) and whether a
    // code is taken.
    QString UltimoCodigo();
    bool CodigoCadastrado(const QString& CodVendedor);

    // The first 10 technicians ("CODTECNICO-NOMETECNICO") and customers
    // ("CODCLIENTE-NOME", by customer code) linked to the seller. The
    // technicians only where this database has TECNICO (the catalogue read
    // once).
    QStringList TecnicosVinculados(const QString& CodVendedor);
    QStringList ClientesVinculados(const QString& CodVendedor);
    // Documents that name the seller: an order (as seller, or as second
    // seller of one not marked "X"), a quote, an outgoing invoice.
    bool TemPedido(const QString& CodVendedor);
    bool TemOrcamento(const QString& CodVendedor);
    bool TemNotaFiscal(const QString& CodVendedor);

    // A seller with that document (digits only).
    bool CgcCpfCadastrado(const QString& CgcCpf);
    // A seller other than CodVendedor with that bar code.
    bool CodBarrasDeOutro(const QString& CodBarras, const QString& CodVendedor);
    // The state is in ESTADOS.
    bool EstadoCadastrado(const QString& Estado);

private:
    bool existeTecnico();

    TCustomConnection* conexao_;
    std::optional<bool> existeTecnico_;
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
