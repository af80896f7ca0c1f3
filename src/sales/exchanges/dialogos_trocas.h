#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <QStringList>
#include <memory>

class TClientDataSet;
class TColTroca_item_complemento_lote;
class TColTroca_item_complemento_serie;
class TTroca_cab;

// The windows the exchange screens open, reached through slots that their
// screens register at start-up: plain values in and out. A slot nobody
// filled raises "Rotina não implementada!".

// "Configurações da Troca", modal.
struct TTelaConfiguraTrocas : FuncaoRegistrada<void()> {};
// "Motivos de trocas", modal (a normal, not child, window).
struct TTelaMotivosTrocas : FuncaoRegistrada<void()> {};

// "Consulta Trocas": the exchange picked with its items, nothing when none.
struct TTelaConsultaTrocas : FuncaoRegistrada<std::unique_ptr<TTroca_cab>()> {};
// "Consulta Trocas por Cliente" of the customer's code: the exchange
// picked, nothing when none (or the customer has none).
struct TTelaConsultaTrocasCliente : FuncaoRegistrada<std::unique_ptr<TTroca_cab>(const QString& CodCliente)> {};

// "Impressão de Troca": 1 reprint the receipt, 2 the listing, 3 the
// half-sheet listing; 0 when the user left without a choice.
struct TTelaImpressaoTroca : FuncaoRegistrada<int()> {};
// The generic message: Mensagem with up to four buttons of the captions
// given (an empty caption hides its button); 0 to 3 for the button pressed
// (its place in Botoes), 4 when the window closed without one.
struct TMensagemGenericaTrocas : FuncaoRegistrada<int(const QString& Mensagem, const QStringList& Botoes)> {};

// "Detalhe da Troca": one exchanged item completed.
class IDetalheTroca {
public:
    virtual ~IDetalheTroca() = default;

    struct TDetalhe {
        // In and out.
        double Quantidade = 0;
        double ValorCredito = 0;
        QString CodMotivo;
        QString Justificativa;
        // Out.
        QString DescMotivo;
        QString UsuarioLiberacao;
    };
    // An item without serial or lot control. On cancel Quantidade and
    // ValorCredito come back 0 and the texts empty.
    virtual void Detalhar(TDetalhe& Detalhe, const QString& TipoPedido, double QtdeDisponivel,
                          double ValorUnitario, const QString& CodProd) = 0;

    struct TOrigemComplementos {
        double QtdeDisponivel = 0;
        double ValorUnitario = 0;
        QString CodProd;
        QString TipoPedido;
        QString CodPedido;
        QString Fracionado;
        bool ControlaSerie = false;
        bool ControlaLote = false;
        // The origin order's item: its sequence for type "56", else its id.
        int IdItem = 0;
        QString TipoDoctoFiscal;
        QString DoctoFiscal;
        QString IdTroca;
        int IdItemTroca = 0;
        // What the caller already chose for the row: its complement data
        // set filtered to the row (NUMSERIE, or Codlote and QtdeLote).
        TClientDataSet* Escolhidos = nullptr;
    };
    // An item with serial or lot control: the lots chosen when the item
    // controls lots, else the serials (exactly one of the two is set); both
    // empty on cancel (Quantidade and ValorCredito 0, texts empty), and
    // also when neither list could be loaded (the dialog is not shown and
    // Detalhe keeps its values: Carregou false).
    struct TComplementos {
        bool Carregou = true;
        std::unique_ptr<TColTroca_item_complemento_lote> Lotes;
        std::unique_ptr<TColTroca_item_complemento_serie> Series;
    };
    virtual TComplementos DetalharComplementos(TDetalhe& Detalhe, const TOrigemComplementos& Origem) = 0;

    // Only the reason and the justification, for many items taken at once:
    // true when confirmed (only then are CodMotivo, DescMotivo and
    // Justificativa written back).
    virtual bool InformarMotivo(QString& CodMotivo, const QString& CodProd, double ValorUnitario,
                                double Quantidade, QString& DescMotivo, QString& Justificativa) = 0;
};
