#pragma once

#include "core/funcoes/registro.h"
#include "model/estoque/documentos/notas_saida.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TColLotemovbaixa;
class TColLotes;
class TSQLConnection;

// The checks of a return order against an invoice of several orders (one
// invoice whose orders NFEPEDI lists): the goods that come back must be
// what those orders sold (product and grade, no more than is still
// returnable, at no higher price) and the serials and lots those orders
// really took out.
//
// The caller loads the invoice once (CarregarNotaVariosPedidos, when the
// return's origin invoice is entered) and then checks item after item; the
// invoice and its orders stay loaded between calls. A check answers true or
// false; a refusal leaves its text for RetornaMensagem, which hands it over
// once. Database errors leave as exceptions with their own text (see each
// operation for its prefix).
//
// One instance for the process on the shared connection of TConexao. What
// is read of issued invoices comes through INotasSaida, whose maker the
// invoicing layer registers at start-up.
class TDevolucaoBO {
public:
    struct TFabricaNotasSaida : FuncaoRegistrada<std::shared_ptr<INotasSaida>(TSQLConnection*)> {};

    static TDevolucaoBO* getInstancia();
    static void destruirInstancia();

    // On Conexao (not owned), with Notas when given, else with the
    // registered reader.
    explicit TDevolucaoBO(TSQLConnection* Conexao, std::shared_ptr<INotasSaida> Notas = {});
    ~TDevolucaoBO();
    TDevolucaoBO(const TDevolucaoBO&) = delete;
    TDevolucaoBO& operator=(const TDevolucaoBO&) = delete;

    // The loaded invoice (nullptr before a load) and its orders.
    const TNotaSaida* Nota() const { return nota_.get(); }
    const QList<TPedidoNota>& PedidosNota() const { return pedidosNota_; }
    // Manufacture and expiry dates ("dd/mm/yyyy") of the lot LocalizarLote
    // found last.
    const QString& DataFabricacao() const { return dataFabricacao_; }
    const QString& DataValidade() const { return dataValidade_; }

    // Loads the invoice of several orders: with a series not 2 characters
    // long it is looked for with series "U" first, then with the series
    // zero-padded to 2. Refused (false) when a text is empty (nothing
    // changes), when there is no such invoice, when it is cancelled, when it
    // was billed from a single order and when it is a service invoice.
    // Errors: "Erro ao buscar a nota fiscal original! Motivo: " + the cause.
    bool CarregarNotaVariosPedidos(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // False while return orders point at the invoice (needs no load).
    bool PodeCancelarNota(const QString& CodEmpresa, const QString& NumNF);
    // The last refusal, then forgotten.
    void RetornaMensagem(QString& Texto);
    // The fixed refusal text Indice (from 1); empty for another number.
    static void RetornaMensagemPadrao(int Indice, QString& Texto);

    bool ProdutoPertenceNota(const QString& CodProd, const QString& CodGrade) const;
    // The last invoice item of that product and grade; nullptr for none.
    const TNotaSaidaItem* RetornaItemNota(const QString& CodProd, const QString& CodGrade) const;
    // Quantidade fits in what the invoice sold of the item less what other
    // return orders (not CodPedido) already brought back.
    bool ValidarQuantidadeDisponivel(const QString& CodProd, const QString& CodGrade, double Quantidade,
                                     const QString& CodPedido);
    // Refused when other return orders already brought the whole item back.
    bool ValidarTotalmenteDevolvido(const QString& CodProd, const QString& CodGrade, double Quantidade,
                                    const QString& CodPedido);
    // The return price (at 2 places) is not above the sale price.
    bool ValidarPreco(const QString& CodProd, const QString& CodGrade, double Preco);
    // The serials the orders took out that have not moved since.
    double QuantidadeSeriaisNota(const QString& CodProd);
    bool ValidarSeriaisDisponiveis(const QString& CodProd, double Quantidade, double QtdSelecionada);
    // A serial-controlled product's return document CodPedido holds at
    // least Quantidade return serial rows.
    bool ValidarQuantidadeSeries(const QString& CodProd, const QString& CodPedido, double Quantidade);
    // Some order of the invoice took the serial out (unblocked exit row).
    bool SerialVendidoNaNota(const QString& CodProd, const QString& NumSerie);
    // The lots the orders wrote off of the product: a new list (empty when
    // none).
    std::unique_ptr<TColLotemovbaixa> RetornaLotesBaixados(const QString& CodProd);
    // The lot entries (kind "01") of that lot and product that return orders
    // against this invoice brought back; nullptr when none. Errors: "Erro ao
    // buscar os lotes devolvidos! Motivo: " + the cause.
    std::unique_ptr<TColLotes> RetornaLotesDevolvidos(const QString& CodProd, const QString& CodLote);
    // Some order wrote the lot off; its dates are kept.
    bool LocalizarLote(const QString& CodProd, const QString& CodLote);
    // Quantidade fits in what the orders wrote off of the lot less what
    // returns already brought back. Errors: "Erro ao buscar o total de lotes
    // na nota original! Motivo: " + the cause.
    bool ValidarTotalLote(const QString& CodProd, const QString& CodLote, double Quantidade);
    // Appends the orders' codes joined by ", ".
    void ListaPedidos(QString& Texto) const;
    // The invoice's operation is a service one (TPOPERACAO "1").
    bool NotaDeServico();

private:
    bool recusar(const QString& Texto);
    // What the return orders against the loaded invoice, CodPedido left
    // out, already brought back of the product and grade.
    double quantidadeDevolvida(const QString& CodProd, const QString& CodGrade, const QString& CodPedido);
    INotasSaida& notas();
    // The loaded invoice; raises the "not found" text when none is loaded.
    const TNotaSaida& notaCarregada() const;

    TSQLConnection* conexao_;
    std::shared_ptr<INotasSaida> notas_;
    std::unique_ptr<TNotaSaida> nota_;
    QList<TPedidoNota> pedidosNota_;
    QString mensagem_;
    QString dataFabricacao_;
    QString dataValidade_;
};
