#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <functional>
#include <memory>
#include <optional>

class TNfentrc;
class TColNfentrc;
class TNfsaidcressarcimentost;
class TSQLConnection;

// The inbound invoices with ICMS ST that an ICMS-ST refund invoice names,
// the items whose ST is refunded, and the SPED data of the refund ("Indicação
// do Último Documento de Entrada"). Items refunded by an earlier refund
// invoice cannot be chosen again. Reads only; the refund goes back to the
// caller.
class TSolicitaNfEntradaBO {
public:
    struct TNota {
        QString Marcador = QStringLiteral("N");
        QString Codempresa, Fornecedor, NumeroNf, Serie, Codfornec;
        QDateTime Emissao;
        QString IdNota;
        bool TemItemRessarcido = false;
    };
    struct TItem {
        QString Marcador = QStringLiteral("N");
        QString Codprod, Descprod, Grade;
        double IcmsST = 0;
        int Coditem = 0;
        bool Ressarcido = false;
        QString Codgrade;
        bool Icmszerado = false;
        QString IdNota, Chaveacesso, Numnfentrada, Serienfentrada, Codfornece;
    };
    struct TItemRessarcido {
        QString Codprod, Codgrade;
        int Coditem = 0;
        QString Notafiscal, Serie;
        QDateTime Dtemissao;
        QString Numnfentrada, Serienfentrada, Codfornece;
    };
    // The answer of including one invoice.
    struct TInclusao {
        bool Incluiu = false;
        QString Aviso;
        bool LimpaEdits = false;
    };
    // A refusal of the SPED data: the warning and the control it concerns.
    struct TRecusa {
        QString Texto;
        QString Controle;
    };
    // The clerk's answer to a yes/no question.
    using TConfirma = std::function<bool(const QString& Pergunta)>;

    // MostraGrade: the grid column is shown, so the items carry their grid.
    TSolicitaNfEntradaBO(TSQLConnection* Conexao, bool MostraGrade);
    ~TSolicitaNfEntradaBO();

    const QList<TNota>& Notas() const { return notas_; }
    const QList<TItem>& Itens() const { return itens_; }
    const QList<TItemRessarcido>& Ressarcidos() const { return ressarcidos_; }
    // The indices of the items of an invoice, in table order.
    QList<int> ItensDaNota(const QString& IdNota) const;
    double TotalIcmsST() const { return total_; }
    void Limpa();
    // Sorts the invoices by a column of their grid (1 supplier, 2 number,
    // 3 series, 4 emission); the same column again sorts them descending.
    void OrdenaNotas(int Coluna);

    // The period listing: the headers of the logged branch with ICMS ST
    // issued between the dates, by supplier, number and series.
    std::unique_ptr<TColNfentrc> NotasPeriodo(const QDate& Inicio, const QDate& Fim) const;
    // The invoice is already in the table (same branch, supplier, number).
    bool NotaListada(const TNfentrc& Nota) const;
    // The refunded items of the period's invoices (before a period listing).
    void CarregaItensRessarcidosPeriodo(const QDate& Inicio, const QDate& Fim);
    // Adds a listed header with its ST items.
    void AdicionaNotaPeriodo(const TNfentrc& Nota);
    // Includes the typed invoice (supplier and series may be empty).
    TInclusao IncluiNota(const QString& Numero, const QString& Fornecedor, const QString& Serie);

    // Double click or space on an item: the warning of a refunded item
    // (nothing changes) or empty; an unmarked item without ICMS asks first.
    QString AlternaItem(int Indice, const TConfirma& Confirma);
    // Marks (or unmarks) every item of the invoice that is not refunded.
    void MarcaItensNota(const QString& IdNota, bool Marcar, const TConfirma& Confirma);
    void MarcaItens(const QString& IdNota, bool Marcar, const TConfirma& Confirma);

    // The checks of the SPED data; Modelo nothing when no model was chosen
    // (not even the blank one). The texts are the chosen items.
    std::optional<TRecusa> ValidaInformacoesSped(const QString& Motivo, const QString& Responsavel,
                                                 const std::optional<QString>& Modelo, const QString& Documento) const;
    // The refund of the marked items; nothing when there are no items.
    std::unique_ptr<TNfsaidcressarcimentost> GeraRessarcimento(const QString& Motivo, const QString& Responsavel,
                                                               const QString& Modelo, const QString& Documento) const;
    // Shows a refund given again: its invoices with its items marked.
    void CarregaRessarcimento(const TNfsaidcressarcimentost& Ressarcimento);

private:
    void adicionaNota(const TNfentrc& Nota);
    void adicionaItens(const TNfentrc& Nota, bool ComSerie);
    // The refunded items the reader gives; its failure raised as the
    // check of the refunded items words it.
    void carregaRessarcidos(const std::function<QList<QVariantHash>()>& Ressarcidos);
    void marca(int Indice, bool Marcar);
    void atualizaMarcadorNota(const QString& IdNota);
    QStringList zerados(const QString& IdNota) const;
    int indiceNota(const QString& IdNota) const;

    TSQLConnection* conexao_;
    bool mostraGrade_;
    QList<TNota> notas_;
    QList<TItem> itens_;
    QList<TItemRessarcido> ressarcidos_;
    double total_ = 0;
    int colunaOrdem_ = -1;
    bool decrescente_ = false;
};
