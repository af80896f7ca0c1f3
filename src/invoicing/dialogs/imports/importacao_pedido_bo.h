#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;

// One order the order import offers: its PEDIDOC columns with the
// operation's stock flags and the customer's name.
struct TPedidoImportavel {
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Codcliente;
    QString Nome;
    QString Faturado;
    QDateTime Datapedido;
    double Totalpedido = 0;
    QString Statuspedido;
    QString Conferido;
    QString Sistemaorigem;
    QString Atualest;    // of the order's operation type
    QString Simplesfat;  // of the order's operation type
};

// The order the clerk chose and the entry form copies into the document.
struct TSelecaoImportacaoPedido {
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
};

// The rules of the order import of the invoice entry form: which orders of
// a branch and type ("51", "55", "66") may be brought into the document
// being entered under the operation type CodOperNota, in order mode or in
// services mode (only pre-sales of type "55", fewer checks). Refusals and
// warnings are shown through the message presenter; nothing is written
// except the selection lock of the order handed over in order mode, taken
// through the several-orders lock.
class TImportacaoPedidoBO {
public:
    TImportacaoPedidoBO(TSQLConnection* Conexao, const QString& CodOperNota, bool ModoServicos);

    // The branches (code, name) by code, and whether a code is one of them.
    QList<QPair<QString, QString>> ListaFiliais();
    bool FilialExiste(const QString& CodEmpresa);

    // The orders of the list, by number; UltimosDias narrows them to the
    // day before the movement date up to that date.
    QList<TPedidoImportavel> ListaPedidos(const QString& CodEmpresa, const QString& TipoPedido, bool UltimosDias);

    // What the screen empties after a refusal.
    enum class TLimpeza { Nenhuma, Numero, NumeroETotal, NumeroELista };
    struct TValidacao {
        bool Ok = false;
        TLimpeza Limpeza = TLimpeza::Nenhuma;
        std::optional<TPedidoImportavel> Pedido;
    };
    // Whether the order may be imported. CodPedido is zero-filled to 8
    // digits in place; an empty number passes. NoOk marks the run of the OK
    // button (the unbilled-order warning is given only there).
    TValidacao ValidaPedido(const QString& CodEmpresa, const QString& TipoPedido, QString& CodPedido, bool NoOk);

    // The checks of the OK button after the order's own; the selection when
    // the order may be handed over (locked for the logged user in order
    // mode), nothing after a refusal.
    std::optional<TSelecaoImportacaoPedido> Confirma(const QString& CodEmpresa, const QString& TipoPedido,
                                                     QString& CodPedido);
    // The choice of a row of the list: for an order of the entry form ("51")
    // that moved stock while the invoice's operation moves it too, the
    // refusal is shown and true answered when a product of the order has
    // serials.
    bool RecusaSeriesNaEscolha(const TPedidoImportavel& Pedido);
    // Whether "Alterar informações dos itens" starts ticked for a PDV order.
    static bool AlterarInfoItensPadrao();

    // What the last Confirma refused by the order's own checks asks the
    // screen to empty (Nenhuma after any other outcome).
    TLimpeza UltimaLimpeza() const { return ultimaLimpeza_; }

private:
    bool PedidoMoveuSeries(const TPedidoImportavel& Pedido);
    // A Bahia branch of the simple regime that prefers the tax profiles,
    // selling to a consumer (a natural person) of its own state under an
    // operation that prints invoices and is not a return: every item of
    // the order needs its profile (those without one go to the
    // inconsistency list). True passes.
    bool FPerfisSimplesNacionalValidos(const TPedidoImportavel& Pedido);

    TSQLConnection* conexao_;
    QString codOperNota_;
    bool modoServicos_;
    TLimpeza ultimaLimpeza_ = TLimpeza::Nenhuma;
};
