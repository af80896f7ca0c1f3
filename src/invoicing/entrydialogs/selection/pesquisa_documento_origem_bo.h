#pragma once

#include "invoicing/entrydialogs/selection/selecao_documento_origem_bo.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TColDocumentoOrigem;
class TDocumentoOrigem;
class TDocumentoOrigemItem;
class TSelecaoDoctoOrigemFiltro;

// One origin document of a by-document search (the document grid): its
// items are the result rows whose Documento and Tipo (series) are its own.
struct TLinhaDocumentoOrigem {
    int Index = 0;
    QString TipoDocOrigem;
    QString Tipo;
    QString Documento;
    QString CodFornecedor;  // the document's customer
    QDateTime Data;
    QDateTime DataEmissao;
};

// The searching side of the origin-document selection of a return: the
// kinds of document a clerk may type, the filter the searches get, the
// period, typed-document and unidentified-origin searches through the
// sale-return and purchase-return objects, the rows they give, and the
// marks, quantities, CFOP and CSOSN typed into them. Refusals are shown as
// warnings (TMessageUtil) and answered with false, the row refused left
// unmarked. Reads only; the moves into the selection are the selection's
// (TSelecaoDocumentoOrigemBO).
class TPesquisaDocumentoOrigemBO {
public:
    struct TConfiguracao {
        bool PorDocumento = false;
        bool DevolucaoVenda = true;
        bool DevolucaoCompra = false;
        bool SimplesNacional = false;
        bool AtualizaEstoque = false;
        bool ProntaEntrega = false;
        QString CodEmpresa;
        QString CodCliente;
        QString CodOper;
        // By item: the invoice item's product, grade, unit, quantity and
        // stock kind (TProduto::TipoEstoque), and the return order under
        // edit, whose own rows do not count.
        QString CodProd;
        QString DescricaoProduto;
        QString CodGrade;
        QString Unidade;
        double Quantidade = 0;
        int TipoEstoqueProduto = 2;
        QString TipoPedidoDevolucao;
        QString CodPedidoDevolucao;
        bool ClienteEhFilial = false;
        // The two CFOP texts of the invoice header ("5202/6202").
        QString CFOPCabec;
        QString CFOPCabec2;
        // "PD", "NF" or empty: what the invoice's first item refers to.
        QString TipoDocItensNota;
    };

    explicit TPesquisaDocumentoOrigemBO(TConfiguracao Configuracao);
    ~TPesquisaDocumentoOrigemBO();

    const TConfiguracao& Configuracao() const { return cfg_; }
    // The four header CFOPs (characters 1-4 and 6-9 of each text, trimmed)
    // and the header texts quoted for messages.
    const QString& CFOP(int Indice) const { return cfops_[Indice]; }
    const QStringList& ListaCFOPs() const { return listaCfops_; }

    // --- Kinds of typed document ----------------------------------------------
    QStringList EntradasTipo() const;
    // "NF", "NE", "NP", "CF", "NC", "ST" or "PD" of a combo entry.
    QString CodigoTipo(int Entrada) const;
    // Whether the number typed for the entry is the fiscal number.
    bool NumeroFiscal(int Entrada) const;
    // The caption of the series field, empty when the entry has none.
    QString RotuloSerie(int Entrada) const;
    // The lengths of the number and series fields for the entry.
    int TamanhoNumero(int Entrada) const;
    int TamanhoSerie(int Entrada) const;

    // 0 fiscal documents only, 1 PDV orders only, 2 any.
    int TipoDocumentoPermitido(const QList<TLinhaOrigemDevolucao>& Selecao) const;
    // Whether the kind chosen may join what the invoice and the selection
    // refer to: "PDV" not beside fiscal documents, a kind typed by its
    // fiscal number not beside PDV orders (the invoice and coupon orders
    // always may); refused with its information.
    bool ValidaTipoDocumento(int Entrada, const QList<TLinhaOrigemDevolucao>& Selecao) const;

    // --- Searches ---------------------------------------------------------
    // The period search: the result rows replaced by what it finds; false
    // with its message when nothing was found or the supplier differs.
    bool PesquisaPeriodo(const QDate& Inicio, const QDate& Fim, int TipoData, const TSelecaoDocumentoOrigemBO& Selecao);
    // The refusal of the typed fields, empty when they may be searched.
    QString ValidaCamposDocumento(int Entrada, const QString& Numero, const QString& Serie, bool SerieVisivel) const;
    enum TResultadoDocumento { rdRecusado, rdResultado, rdAdicionado };
    // The typed-document search: refused, rows shown, or the single
    // document of a common or grade product added to the selection.
    TResultadoDocumento LocalizaDocumento(int Entrada, const QString& Numero, const QString& Serie,
                                          TSelecaoDocumentoOrigemBO& Selecao);
    // "Origem não identificada": fiscal documents of the period, then PDV
    // orders, distributed at one price into the selection.
    bool OrigemNaoIdentificada(const QDate& Inicio, const QDate& Fim, const QString& TextoInicio,
                               const QString& TextoFim, TSelecaoDocumentoOrigemBO& Selecao);

    // --- Series/lot search ------------------------------------------------
    // The stock control the series/lot search works with (0 lot, 1 serial,
    // 2 to 5 common or grade): by item the product's, a serial product
    // counting as common while serial numbers are not controlled; by
    // document the kind chosen (Escolha 0 "Série", 1 "Lote"; -1 when none is
    // chosen). The search is offered for 0 and 1 only.
    int TipoControleSerieLote(int Escolha) const;
    // The width of a code typed: PARAFAT.TamanhoSerial for serial numbers
    // while they are controlled, else 20.
    int TamanhoSerieLote(int TipoControle) const;
    // The documents whose items hold the codes typed (TipoSerieLote 1
    // serial numbers, 2 lots) fill the result rows; each refusal with its
    // warning: no code typed, a purchase customer without a supplier, or
    // nothing found (the by-item rows are then emptied).
    enum TResultadoSerieLote { slSemCodigo, slRecusado, slNadaEncontrado, slEncontrado };
    TResultadoSerieLote PesquisaSerieLote(const QStringList& Codigos, int TipoSerieLote,
                                          const TSelecaoDocumentoOrigemBO& Selecao);

    // A column title clicked: the result rows ordered by its value.
    void OrdenaResultado(const TSelecaoDocumentoOrigemBO::TChaveOrdem& Chave)
    {
        TSelecaoDocumentoOrigemBO::Ordena(resultado_, Chave);
    }

    QList<TLinhaOrigemDevolucao>& Resultado() { return resultado_; }
    const QList<TLinhaDocumentoOrigem>& Documentos() const { return documentos_; }
    // By document: the indexes of the result rows of that document.
    QList<int> ItensDoDocumento(int Documento) const;
    void Limpa();

    // --- Marks and values typed -------------------------------------------
    // Toggles the mark of a result row.
    void AlternaMarca(int Linha);
    bool TodosMarcados(const QList<int>& Linhas) const;
    void MarcaTodos(const QList<int>& Linhas, bool Marcar);
    void DevolveTodoSaldo(const QList<int>& Linhas);
    // The quantity typed into a row: false ("Quantidade inválida.") for a
    // text that is no number; a serial row takes 1 with its warning; a
    // quantity above 0 marks the row, else it is unmarked.
    bool DefineQuantidade(int Linha, const QString& Texto);
    // The checks of a posted quantity: by item against the balance, the
    // item's quantity and fractions; by document against the balance and
    // fractions. False with the row zeroed and unmarked.
    bool ConfirmaQuantidade(int Linha, const TSelecaoDocumentoOrigemBO& Selecao);
    // Enter on the quantity being typed into a by-item row: false, with the
    // row untouched and the typing to go on, for a quantity above the
    // balance; otherwise the quantity is taken and checked as posted, and
    // the row is marked exactly when a quantity above 0 is left (an invoice
    // refused as a simple-billing one stays unmarked).
    bool QuantidadeConfirmadaComEnter(int Linha, const QString& Texto, const TSelecaoDocumentoOrigemBO& Selecao);
    // The CFOP and CSOSN typed into a by-document row; false (the old value
    // kept) with the Part's message when refused.
    bool DefineCFOP(int Linha, const QString& Texto);
    bool DefineCSOSN(int Linha, const QString& Texto);
    // "Selecionar" by document: the marked rows of every document checked
    // and moved into the selection, the balance lowered; false at the first
    // refusal (the rows moved before it stay) or when none was marked.
    bool SelecionaMarcadosPorDocumento(TSelecaoDocumentoOrigemBO& Selecao);
    const QString& TipoDocSelecionado() const { return tipoDocSelecionado_; }

    // False with its warning when the invoice is a simple-billing one and
    // the return updates stock.
    bool PermiteNotaSimplesFaturamento(const QString& Numero, const QString& Serie) const;

private:
    void montaFiltro(TSelecaoDoctoOrigemFiltro& Filtro, const QString& Tipo, const QString& Serie,
                     const QString& Numero, const QDate& Inicio, const QDate& Fim, int TipoData) const;
    std::unique_ptr<TColDocumentoOrigem> pesquisa(TSelecaoDoctoOrigemFiltro& Filtro, int Modo, bool ComMensagens) const;
    bool mesmoFornecedor(const TSelecaoDoctoOrigemFiltro& Filtro, const TColDocumentoOrigem& Documentos,
                         bool Aviso) const;
    void carregaResultado(const TColDocumentoOrigem& Documentos, const TSelecaoDocumentoOrigemBO& Selecao);
    TLinhaOrigemDevolucao linhaPesquisa(const TDocumentoOrigem& Documento, const TDocumentoOrigemItem& Item,
                                        int Index, const QString& CodGrade,
                                        const TSelecaoDocumentoOrigemBO& Selecao) const;
    void sugereCFOP(TLinhaOrigemDevolucao& Linha) const;
    // The product's check of the row's CSOSN (ST shown under 0400/0500).
    bool csosnDoProduto(const TLinhaOrigemDevolucao& Linha) const;
    // A sale return from a future-delivery delivery without PIS or COFINS:
    // the billing document's PIS and COFINS in the row.
    void impostosEntregaFutura(const TDocumentoOrigem& Documento, const TDocumentoOrigemItem& Item,
                               const QString& CodGrade, const TSelecaoDocumentoOrigemBO& Selecao,
                               TLinhaOrigemDevolucao& Linha) const;
    // A CFOP of the header ("CFOP não pode ficar em branco." or the list of
    // the header's CFOPs shown otherwise).
    bool cfopDoCabecalho(const QString& Cfop) const;
    void marca(TLinhaOrigemDevolucao& Linha);
    void desmarca(TLinhaOrigemDevolucao& Linha);
    QString codigoFornecedorCliente() const;

    TConfiguracao cfg_;
    QString cfops_[4];
    QStringList listaCfops_;
    QString tipoDocSelecionado_;
    mutable QString crt_;
    mutable bool crtLido_ = false;
    QList<TLinhaOrigemDevolucao> resultado_;
    QList<TLinhaDocumentoOrigem> documentos_;
};
