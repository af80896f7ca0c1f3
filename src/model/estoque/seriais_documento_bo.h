#pragma once

#include "model/estoque/series/reserva_seriais_dao.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <memory>

class TColContser;
class TContser;
class TColecaoInformacoesPedido;
class TProduto;
class TSQLConnection;

// What the serial dialogs of the documents (the serials typed for an
// order, a return's serials, the reservation of an item's serials) read
// and check, without their windows, on the caller's connection (not owned,
// so that its uncommitted rows count). Database errors reach the caller.
class TSeriaisDocumentoBO {
public:
    using TSerial = TReservaSeriaisDao::TSerial;

    explicit TSeriaisDocumentoBO(TSQLConnection* Conexao);

    // The product of that code as the dialogs show it (description and
    // serial control), or nullptr.
    std::unique_ptr<TProduto> Produto(const QString& CodProd);

    // Whether the serial may go to the order: an unblocked entry of the
    // branch in stock that no other document holds.
    bool SerieDisponivel(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie,
                         const QString& TipoPedido, const QString& CodPedido);
    // What a return of the document may bring back.
    QStringList SeriesSaidaDocumento(const QString& CodEmpresa, const QString& CodProd, const QString& Documento);
    bool SerieNoPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                const QString& CodProd, const QString& NumSerie);

    // The reservation of an item's serials.
    QList<TSerial> SeriaisDisponiveis(const QString& CodProd, int IdItem, const TColecaoInformacoesPedido& Pedidos);
    QList<TSerial> SeriaisVinculados(const QString& CodProd, int IdItem, const TColecaoInformacoesPedido& Pedidos);
    bool SerialBloqueado(const QString& CodProd, const QString& NumSerie);
    QSet<QString> SeriaisBloqueados(const QString& CodProd);
    // The product's serial rows of the branch (of one serial when given),
    // by movement day and serial.
    std::unique_ptr<TColContser> Movimentos(const QString& CodEmpresa, const QString& CodProd,
                                            const QString& NumSerie = {});
    // Why the serial's current row keeps it from being reserved for the
    // document Documento, empty when it may: sold by another document
    // (a movement above 50 other than 55), blocked with a reason, blocked
    // (Bloqueado, asked only when the checks before it pass), or reserved
    // for another document.
    static QString RecusaReserva(const TContser& Serial, const QString& Numero, const QString& Documento,
                                 const std::function<bool()>& Bloqueado);

    // One row of the reservation grid: marked, and the serial as typed.
    struct TLinhaGrade {
        bool Marcada = false;
        QString Serial;
    };
    // Why row Linha of the grid cannot stand, before its serial is looked
    // up: a blank serial; at OK (ConfereContagem) a count of marks (from
    // the top, up to Quantidade) above 0 that is not Quantidade; the same
    // serial on another row. Falha Nenhuma when it can.
    enum class TFalhaLinha { Nenhuma, EmBranco, Contagem, Repetida };
    struct TRecusaLinha {
        TFalhaLinha Falha = TFalhaLinha::Nenhuma;
        QString Mensagem;
    };
    static TRecusaLinha RecusaLinha(const QList<TLinhaGrade>& Linhas, int Linha, int Quantidade,
                                    bool ConfereContagem);

    // ---- the serials typed in a grid (one text per row, as typed)
    // A row at fault and the warning; Linha -1 when none.
    struct TRecusaGrade {
        int Linha = -1;
        QString Mensagem;
    };
    // The entry or return grid at OK: the first row whose serial repeats a
    // row above it (two empty rows are alike).
    static TRecusaGrade RecusaRepetida(const QStringList& Seriais);
    // A warranty date typed (completed as a date box does): empty stays
    // empty, a date comes back as "dd/MM/yyyy", anything else is refused
    // (std::nullopt).
    static std::optional<QString> DataGarantia(const QString& Texto);
    // A return's grid: the first filled row whose serial (trimmed) the
    // document of origin did not carry out (NaOrigem false).
    static TRecusaGrade RecusaForaDaOrigem(const QStringList& Seriais,
                                           const std::function<bool(const QString&)>& NaOrigem);
    // A serial typed for an order (Serial trimmed, on row Linha): the row
    // of its second occurrence when it is typed twice (Repetido), else
    // Linha when it is longer than 20 characters.
    struct TRecusaDigitado : TRecusaGrade {
        bool Repetido = false;
    };
    static constexpr int TamanhoMaximoSerial = 20;
    static TRecusaDigitado RecusaDigitado(const QStringList& Seriais, const QString& Serial, int Linha);
    // The rows holding a serial (trimmed, not empty).
    static int SeriaisInformados(const QStringList& Seriais);
    // The serial picker: a serial reserved for the item comes marked; OK
    // needs as many marks as the quantity.
    static bool ReservadaAoItem(const TContser& Serial, int IdItem);
    static QString RecusaMarcados(int Marcados, double Quantidade);

private:
    TSQLConnection* conexao_;
    TReservaSeriaisDao reservas_;
};
