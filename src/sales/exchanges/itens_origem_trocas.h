#pragma once

#include <QString>

class TClientDataSet;
class TColTroca_item_complemento_lote;
class TColTroca_item_complemento_serie;
class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// The items of an origin document taken into the exchange, one by one or all at once, and the exchange lines they become.
class TItensOrigemTrocas {
public:
    explicit TItensOrigemTrocas(TMotorLancamentoTrocas& Motor);
    ~TItensOrigemTrocas();

    // --- called by the other topics
    // Writes the exchange line of the current origin item.
    void PIncluiItemTroca(bool ControlaSerie, bool ControlaLote, const QString& UsuarioLibCredito, bool IncluiTodos);
    // Alters the current exchange line: one from an origin document here, one
    // without origin on its tab.
    void PAlteraItemTroca(bool DaListaItens);
    // The release of an item sold at a promotional price by an entitled user.
    bool FLiberaPrecoPromocional();
    // Forgets the reason and justification kept while all items of a
    // document are taken.
    void LimparTodos();

    // --- the tab's events
    // A double click or Enter on an item: the current item taken.
    void grdItensDoctoDblClick() { PSelecionaItemDocto(false); }
    // "I&ncluir todos".
    void btIncluirTodosClick();

    // The checks of the current item, then its line written (or the line it
    // already has altered).
    void PSelecionaItemDocto(bool IncluiTodos);
    // False, after its warning, for an item of a simple-billing invoice of a
    // future delivery.
    bool FPermiteTrocaSimplesFaturamento();
    // Whether the run of "I&ncluir todos" was stopped.
    bool IncluiTodosCancelado() const { return FIncluiTodosCancelado; }

private:
    // The origin key of the current item: the fiscal document's type and
    // code with the fiscal item id, else the document's own with the line
    // sequence (coupon) or the item id.
    struct TChaveOrigem {
        QString Tipo;
        QString Codigo;
        int IdItem = 0;
    };
    TChaveOrigem chaveOrigem() const;
    bool doctoTemFiscal() const;
    void informaDocumentoFiscal();
    double creditoUnitario() const;
    // Whether the item was sold at a promotional price and may be taken as
    // the settings and the user's permission say (asking for a release).
    bool liberaPromocional();
    void adicionaComplementos(int IdComp, const TColTroca_item_complemento_serie* Series,
                              const TColTroca_item_complemento_lote* Lotes);
    void removeComplementos(int IdComp);
    void copiaComplementos(int IdComp, TClientDataSet& Destino);
    void atualizaDica();
    void finalizaLinha();

    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
    // The reason chosen once for a run of "I&ncluir todos", and its stop.
    QString FMotivoTodos;
    QString FDescMotivoTodos;
    QString FJustificativaTodos;
    bool FMotivoTodosEscolhido = false;
    bool FIncluiTodosCancelado = false;
};
