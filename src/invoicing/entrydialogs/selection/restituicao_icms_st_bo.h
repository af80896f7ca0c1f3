#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class TColRestituicaoicmsstdev;
class TRestituicaoicmsstdev;
class TSQLConnection;

// The purchase-return invoices an ICMS ST restitution claims back and the
// entry invoices they returned. A search lists the branch's return
// invoices (operation with DEVCMP "S") by customer or by number and series;
// a reload lists what a document already stored. The clerk marks entry
// invoices; confirming turns the marked ones into restitution records,
// leaving out a return invoice none of whose entries is marked. Every typed
// value is bound, never written into the SQL. Reads only.
class TRestituicaoICMSSTBO {
public:
    struct TFiltros {
        QString DataIni, DataFim;  // "dd/MM/yyyy" or blank
        QString CodCliente, NumNF, Serie;
    };
    struct TNotaDevolucao {
        QString CodEmpresa, NumNFDevolucao, SerieNFDevolucao, CodCliente, Nome, ChaveAcesso;
    };
    struct TNotaEntrada {
        int Marcar = 0;
        QString CodEmpresa, NumNFDevolucao, SerieNFDevolucao, NumNFEntrada, CodFornecNFEntrada, NomeFornecedor,
            ChaveAcesso, CgcCpfEntrada;
    };
    // Which date field a refused date check clears and focuses.
    enum class Campo { Nenhum, DataIni, DataFim };
    struct TChecagem {
        bool Ok = true;
        QString Mensagem;  // shown as a warning; empty: refused silently
        Campo Limpar = Campo::Nenhum;
    };

    TRestituicaoICMSSTBO(TSQLConnection* Conexao, QString CodEmpresa);

    // The date checks of leaving a date with Enter. A filled date is
    // completed from today and written back; a blank one takes its far
    // bound ("01/01/1901", "01/01/2999") and the check fails silently.
    TChecagem ValidaDataIni(QString& DataIni, const QString& DataFim) const;
    TChecagem ValidaDataFim(const QString& DataIni, QString& DataFim) const;
    // Without a customer, number and series are both required: false
    // after "Utilize os filtros de cliente ou número e série para realizar
    // a pesquisa!".
    static bool FiltrosSuficientes(const TFiltros& Filtros);
    // The name of the customer of that code (padded to 8); nothing when
    // there is none.
    std::optional<QString> NomeCliente(const QString& CodCliente) const;

    // The return invoices of the filters and their entry invoices, none
    // marked; the lists are replaced.
    void PesquisaNotas(const TFiltros& Filtros);
    // What a document stored: the restitutions of the first record's
    // branch, order type and code, every entry marked.
    void Recarrega(const TRestituicaoicmsstdev& Primeira);
    void Limpa();

    const QList<TNotaDevolucao>& Devolucoes() const { return devolucoes_; }
    const QList<TNotaEntrada>& Entradas() const { return entradas_; }
    // The entry rows of a return row (indexes into Entradas()).
    QList<int> EntradasDe(int Devolucao) const;
    void AlternaMarca(int Entrada);

    enum class Recusa { Nenhuma, SemNotas, ValorZero, SemMarcadas };
    // The confirmation's checks and, when they pass, the records and the
    // customer of the current return row.
    Recusa Confirma(double Valor, int DevolucaoAtual, std::unique_ptr<TColRestituicaoicmsstdev>& Lista,
                    QString& CodCliente) const;
    static QString MensagemRecusa(Recusa Motivo);

private:
    TChecagem validaData(bool Inicial, QString& DataIni, QString& DataFim) const;

    TSQLConnection* conexao_;
    QString codEmpresa_;
    QList<TNotaDevolucao> devolucoes_;
    QList<TNotaEntrada> entradas_;
};
