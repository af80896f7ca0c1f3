#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TSQLConnection;

// The three kinds of consumer coupon an invoice may be issued for.
enum class TTipoCupomFiscal { ECF, SAT, NFCe };

// One coupon of the list, every row starting unmarked ("N"), numbered from 1.
struct TCupomFiscal {
    int Id = 0;
    QString Marcador = QStringLiteral("N");
    QString Chave1;     // ECF cash register, SAT serial, NFC-e series (numeric form)
    QString Cliente;    // customer code + " - " + name
    QString Chave2;     // ECF coupon, SAT number, NFC-e number
    QDate Data;         // ECF movement date, SAT and NFC-e issue date
    double TotalVenda = 0;  // ECF
    QString Interno;    // SAT internal coupon number, NFC-e order number
    QString CodCliente; // NFC-e
    QString TipoPedido; // NFC-e
    QString SerieBanco; // NFC-e series as stored in its invoice
};

// The rules of the fiscal coupon import of the invoice entry form: lists the
// coupons of a period not yet used by an invoice or an imported order,
// checks the keys the clerk types or the row marked, and hands back the key
// of the coupon chosen ("0001|000123", "SAT" + internal number, "NFCE" +
// order number). Refusals are shown through the message presenter; the only
// write is the selection lock of the coupon's order, taken through the
// several-orders lock.
class TImportaCupomFiscalBO {
public:
    TImportaCupomFiscalBO(TSQLConnection* Conexao, const QString& CodOperNota);

    // Rebuilds the list for the kind and period of the logged branch; the
    // number of coupons found.
    int CarregaCupons(TTipoCupomFiscal Tipo, const QDate& Inicio, const QDate& Fim);
    TTipoCupomFiscal Tipo() const { return tipo_; }
    const QList<TCupomFiscal>& Cupons() const { return cupons_; }
    // The SAT serials of the list, in the order found.
    const QStringList& Seriais() const { return seriais_; }
    // The rows the list shows under its filter.
    QList<TCupomFiscal> Visiveis() const;
    void RemoveFiltro();

    // The first key; Caixa is zero-filled (ECF) or emptied (not a number) in
    // place. Rotulo is the key's caption. Filters the list on success.
    bool ValidaCaixa(QString& Caixa, const QString& Rotulo);

    // The second key. FocarPrimeira is set when the first key is missing
    // (the clerk is sent back to it); Cupom is zero-filled or emptied in place.
    bool ValidaCupom(const QString& Caixa, QString& Cupom, const QString& Rotulo, bool& FocarPrimeira);

    // Toggles the mark of the row Id (every other row unmarked); the row's
    // keys when it is now marked and may be taken, nothing when it is now
    // unmarked or was refused (and unmarked again).
    struct TChaves {
        QString Caixa;
        QString Cupom;
    };
    std::optional<TChaves> Marca(int Id);
    // The row marked, if any.
    std::optional<TCupomFiscal> Marcado() const;

    // The OK button's checks on the keys typed (and the row the list shows
    // at Atual for NFC-e); the coupon key when it may be imported, its order
    // then locked for the logged user when the order exists.
    std::optional<QString> Confirma(QString& Caixa, QString& Cupom, const QString& Rotulo, int Atual);

    // Whether the ECF coupon was returned in full; unmarks the row and tells
    // the clerk when it was.
    bool CupomDevolvido(TCupomFiscal& Cupom);
    // Whether every item of the NFC-e was returned, telling the clerk when
    // Mensagem is set.
    bool NFCeDevolvida(const TCupomFiscal& Cupom, bool Mensagem);
    // Whether the NFC-e's receivables were settled in full or in part (the
    // clerk is warned).
    bool ReceberLiquidado(const TCupomFiscal& Cupom);

private:
    TCupomFiscal* porId(int Id);
    bool geraReceber();
    QString filtro1_;
    QString filtro2_;
    int filtroId_ = 0;

    TSQLConnection* conexao_;
    QString codOperNota_;
    TTipoCupomFiscal tipo_ = TTipoCupomFiscal::ECF;
    QList<TCupomFiscal> cupons_;
    QStringList seriais_;
};
