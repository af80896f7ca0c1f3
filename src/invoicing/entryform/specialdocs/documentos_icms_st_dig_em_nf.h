#pragma once

#include <QString>

class TMotorDigEmNf;
class TCdoperc;
class TNfsaidcapuracaoicmsst;

// The data three fiscal documents carry beside header and items, asked for
// in small dialogs and kept with the order:
//   - the ICMS ST apuração complement or refund (CDOPERC.NFAPURACAOICMSST
//     not 0): reference month, ICMS ST and FEM (NFSAIDCAPURACAOICMSST);
//   - the ICMS ST restitution on sales returns (kind "C", NFAjusteIcmsST 7):
//     the return notes with their entry notes (RESTITUICAOICMSSTDEV and
//     RESTITUICAOICMSSTENTDEV) and the value (PEDIDOC.VALORRESTITUICAOICMSST);
//   - the ICMS OP crediting (kind "A", NFAjusteIcmsST 8): reference month and
//     total, addressed to the branch itself.
// The writes run in the caller's transaction (the header save).
class TDocumentosIcmsStDigEmNf {
public:
    explicit TDocumentosIcmsStDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // --- ICMS ST apuração ----------------------------------------------------
    // The operation of that code exists and its NFAPURACAOICMSST is above 0.
    bool FOperacaoApuracaoST(const QString& CodOper);
    // Asks for the period and values. Cancelling while the document holds
    // no value warns and answers false; otherwise true.
    bool FInformaValorApuracaoST();
    // The header save and the billing start need the period and a value:
    // without them the warning is shown (and, while the header is typed, the
    // values are asked for) and the answer is false.
    bool FConfereApuracaoST(const TNfsaidcapuracaoicmsst* Dados);
    void PChaveApuracaoST();
    // Rewrites the document's row (delete, then insert) when a value is set.
    void PGravaApuracaoST();
    void PCarregaApuracaoST();
    // The client of an apuração document must carry the branch's CNPJ.
    bool FValidaCNPJDecreto47547();

    // --- ICMS ST restitution -------------------------------------------------
    bool FSelecionaNotasRestituicaoST();
    void PChaveRestituicaoST();
    void PGravaRestituicaoST();
    void PCarregaRestituicaoST();
    void PExcluiRestituicaoST();

    // --- ICMS OP crediting ---------------------------------------------------
    void PInformaCreditamentoIcmsOp();
    bool FValidaCNPJCreditamentoIcmsOp();

    // The operation kinds, from the header's operation.
    bool OperacaoApuracao() const;
    bool OperacaoRestituicao() const;
    bool OperacaoCreditamento() const;

private:
    const TCdoperc* operacao() const;
    QString codPedido() const;
    // True when the client exists and its CNPJ is the branch's; a client
    // that differs gets Aviso, its fields cleared and focused; a code
    // without client answers false silently.
    bool clienteDaFilial(const QString& Aviso);

    TMotorDigEmNf& m_;
};
