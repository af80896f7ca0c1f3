#pragma once

#include <QString>
#include <QVariantHash>
#include <functional>

class IVisaoCadCdPra;
struct TEstadoCadCdPra;

// The schedule of a payment term: "Prazos" (up to twelve installments by
// their days and shares) or "Parcelas" (a count with an interval), the due
// day and the grace days; when each field is open, the checks on leaving
// each one and at saving, and the writing of the columns into the row.
class TCronogramaCondPag {
public:
    // EmUso answers whether documents or registers refer to the term on
    // screen (the engine's in-use test).
    TCronogramaCondPag(IVisaoCadCdPra& Visao, TEstadoCadCdPra& Estado, std::function<bool()> EmUso);

    // The columns this database has (older ones lack them), read at opening.
    bool TemVencerNoDia = true;
    bool TemCarencia = true;
    bool TemNumParcelas = true;

    // --- Enabling
    void PHabilitaCondicao();
    void PHabilitaPrazos(bool Valor);
    void PHabilitaParcelas(bool Valor);
    void PLimpaPrazos();
    void PZeraPrazos();
    // "Parcelas" chosen in the radio group.
    bool Parcelas() const;

    // --- Checks
    bool FValidaNaoNegativo(const QString& Edit, const QString& Nome);
    bool FValidaMaximo31(const QString& Edit, const QString& Nome);
    bool FValidaVencerDia();
    bool FValidaCarencia();
    bool NumParcelasExit2();
    bool FValidaIntervaloParcelas();
    // Day N (2 to 12) and percentage N (2 to 12).
    bool PrazoExit2(int N);
    bool PercentExit2(int N);
    bool FValidaValoresNaoNegativos();
    bool FVerificaPrazoVazio();
    // Every field check of the save, in its order.
    bool ValidaCampos();
    // The save's last checks: the shares add up to 100% (in cents), and the
    // user's yes to a term without any installment.
    bool ValidaGravacao();

    // --- Handlers
    void rgCondicaoClick();
    void NumDiaVencerExit();
    void CarenciaExit();
    void NumParcelasExit();
    // True when the key must be discarded (the minus sign).
    bool NumParcelasKeyPress(QChar Tecla);
    void edtInterParcelasExit();
    // Prazo1Exit ... Prazo12Exit, Percent1Exit ... Percent12Exit.
    void PrazoExit(int N);
    void PercentExit(int N);

    // --- Rows
    // The clearing of the fields: "Prazos", every value 0, the installment
    // group closed.
    void Limpar();
    void Mostrar(const QVariantHash& Linha);
    // NUMPARCELAS, INTERVALODIASPARCELAS, the pairs, VENCERNODIA and
    // CARENCIA into the row being saved.
    void Preencher(QVariantHash& Linha);

    double Valor(const QString& Edit) const;

private:
    bool podeFocar(const QString& Controle) const;
    void falha(const QString& Mensagem, const QString& Foco);

    IVisaoCadCdPra& visao_;
    TEstadoCadCdPra& estado_;
    std::function<bool()> emUso_;
};
