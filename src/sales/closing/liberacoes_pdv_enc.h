#pragma once

#include <QString>

class TMotorPDVEnc;

// The remote release requests of the closing (receivables above the credit
// limit, reason "06"; a proposal below the minimum profit, "07"), written
// to LIBERAPEDIDO as counter-sale requests ("55") and looked for when the
// clerk tries again. Each approval releases once: finding it empties the
// pending reason, so a later check finds nothing.
class TLiberacoesPDVEnc {
public:
    explicit TLiberacoesPDVEnc(TMotorPDVEnc& Motor);
    ~TLiberacoesPDVEnc();

    // Reasons of the two pages' requests.
    static inline const QString kMotivoReceber = QStringLiteral("06");
    static inline const QString kMotivoProposta = QStringLiteral("07");

    // "Liberação" of the receivables and of the proposal page: one request
    // per page until the screen is cleared, looked for at once.
    void BtLibRecClick();
    void BtLibPropostaClick();
    // Writes the request of the page whose button Botao ("BtLibRec",
    // "BtLibProposta") was pressed and shows its number on the page.
    void PValidaSenha(const QString& Botao);
    // The request text the manager reads.
    QString FMontaDadosRequis();
    // With LiberadoRemoto armed: looks for the approval of the pending
    // request; LiberadoRemoto stays set only when one was found.
    void ChecaLibRemota();
    // Enter in the receivables page's password: an approval found or the
    // release password typed confirms the page; another text is refused.
    void PSenhaLibRec();
    // Whether Digitada is the release password of the installation
    // (PARACAD.SenhaLib; compared in constant time).
    bool SenhaLiberacaoConfere(const QString& Digitada) const;
    // The installation's release password, to put into a page's password
    // field once an approval was found.
    QString SenhaLiberacao() const;
    // Cleared and closed screen: no request pending.
    void Limpar();

    int NumLiberacao = -1;
    QString CodSenha;
    bool LiberadoRemoto = false;
    QString SolicitouLiberacaoReceber, SolicitouLiberacaoProposta;

private:
    // A page's request button: refused when the page already asked;
    // otherwise its password emptied, the request written under Motivo and
    // looked for at once, and the focus on Foco when it can take it.
    void pedirLiberacao(const QString& Solicitou, const QString& Senha, const QString& Motivo, const QString& Botao,
                        const QString& Foco);

    TMotorPDVEnc& m_;
};
