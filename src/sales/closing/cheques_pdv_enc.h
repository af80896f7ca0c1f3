#pragma once

#include <QList>
#include <QString>
#include <optional>

class TMotorPDVEnc;

// The page "Dados do Cheque" (`TabCheque`): same-day and post-dated
// cheques into the closing's list; at the closing their PRETERC rows and
// the cash row of the cheques.
class TChequesPDVEnc {
public:
    explicit TChequesPDVEnc(TMotorPDVEnc& Motor);
    ~TChequesPDVEnc();

    // F8: the page opened with the value still open.
    void BtChequeClick();
    // --- the page's fields; the plain exits act only after Enter
    void Dt_EmissaoEnter();
    void Dt_EmissaoExit();
    bool Dt_EmissaoExit2();
    void Dt_EntradaExit();
    bool Dt_EntradaExit2();
    // The client typed (or searched when empty); true when accepted.
    bool CodClienteChExit();
    void SacadoExit();
    void CodBancoExit();
    void BancoExit();
    void CodAgenExit();
    void ContaExit();
    void NumChequeExit();
    // False, with Nome + " não pode ficar em branco.", when the enabled
    // field Campo is empty.
    bool FVerificaVazio(const QString& Campo, const QString& Nome);
    void ValorChEnter();
    void ValorChExit();
    void BtOkChClick();
    void BtCancChClick();
    // Copies the page into the list's entry Slot (0 the first); the next
    // free one when Slot is the list's size.
    void PGravaArrayCh(int Slot);

    // The closing, inside its transaction: the stored cheques the clerk
    // chose to replace are deleted, each listed cheque becomes a PRETERC
    // row and, as the parameters say, one cash row covers them.
    void PGravaPreDatado();
    // The cash question of the cheques, asked before the transaction.
    bool PerguntasAntesDaGravacao();
    void Limpar();

    // The stored cheques (bank, agency, account, number of the logged
    // branch) that the closing deletes before it records the list.
    struct TChaveCheque {
        QString CodBanco, CodAgen, Conta, NumCheque;
        bool operator==(const TChaveCheque&) const = default;
    };
    const QList<TChaveCheque>& ChequesAExcluir() const { return excluir_; }

private:
    // Which cheques the cash row covers ("S" all, "N" the same-day ones),
    // empty when the parameters give none.
    QString modoCaixa() const;
    bool chequeGeraCaixa(int Indice, const QString& Modo) const;
    // The answer to the cash question: "2" yes, "3" asked, else no.
    bool gerarCaixa();
    void gravarCaixa(const QString& Modo, const QString& ContaCaixa, const QString& HistoricoCheque);
    QString historicoCheque(int Indice) const;
    void limparCamposPagina();
    double valorAberto() const;

    TMotorPDVEnc& m_;
    QList<TChaveCheque> excluir_;
    std::optional<bool> gerarCaixa_;
};
