#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TCdoperc;
class TMotorDigEmNf;
class TPerfilimposto;
class TPedidoi;
class TPerfilimposto_tributacao_uf;

// The taxes of an item on the entry form: the item's tax profile and the
// tax fields it fills (impostos_item_dig_em_nf.cpp), the ICMS CST, CSOSN
// and item CFOP with their checks and proposals (codigos_item_dig_em_nf.cpp)
// and the small tax rules the item and billing checks share
// (regras_tributarias_item.cpp).
//
// The item panel is read and written through the engine's view by control
// name; numbers travel as their Brazilian texts. Every read runs on the
// engine's connection; nothing here writes but the CST/CFOP links the user
// accepts when asked. A refusal is a warning with the field at fault
// focused and the answer false.
class TImpostosItemDigEmNf {
public:
    explicit TImpostosItemDigEmNf(TMotorDigEmNf& Motor);
    ~TImpostosItemDigEmNf();

    // --- tax profile of the item -------------------------------------------

    // Keeps VendaAtual and ItemAtual in step with the item panel and, for a
    // new item (Modo "I"), fills the panel's tax fields from the product's
    // tax data; "C" (a display) only refreshes the item object. Raises the
    // manufacturer errors of an NF-e 4.00 branch.
    void PCarregaTributacaoItem(const QString& Modo);
    // The manufacturer a product without relevant scale must name for NF-e
    // 4.00: present, with a CNPJ, and not the branch's own. Raises.
    void PValidaFabricanteEscala(const QString& CodFabric);

    // --- CST, CSOSN and CFOP of the item -----------------------------------

    // The key filters of CT and CodCsosn: only Backspace and the digits
    // pass.
    static bool CTKeyPress(int Tecla);
    static bool CodCsosnKeyPress(int Tecla);
    bool CTExit2();
    void CTExit();
    bool FValidaCSTSemTributacao(const QString& CST);
    bool CFOPItensExit2();
    void CFOPItensExit();
    void PRetornaCFOPCST(const QString& CST, QString& CFOP);
    void PSugereCFOPItem(const QString& CST, const QString& Nop, const QString& Nop2);
    void PRetornaCFOPImportacao(const QString& CodProd, const QString& CFOPs1, QString& CFOP, const QString& CFOPs2);
    bool FExisteCSTCFOP(const QString& CFOP);
    void PRetornaCsosnProduto(const QString& CodProd, QString& CSOSN);
    bool FValidaCsosn();
    void CodCsosnExit();
    bool RetornaQryCfop(const QString& CFOP);
    bool ValidaCFOP();

    // --- small tax rules ------------------------------------------------------

    static bool FCstIpiCompativelEnquadramento(const QString& CodEnquadramento, const QString& CstIpi);
    bool FEstadoTemAliquotaIcms(const QString& Estado);
    QString FCestProduto(const QString& CodProd);
    void PAplicaMpDoBem();

    // --- tax codes of all items before billing ----------------------------------

    // Every item's CST, CFOP, CSOSN, CEST, classification and NCM; then the
    // ICMS and PIS/COFINS values the rules force to zero are written. True
    // when billing may go on.
    bool FValidaCFOPCSTItens();

    // --- services of the neighbouring tax rules these rest on -------------------

    // Simples Nacional branch of Bahia selling to a natural person of Bahia
    // under the profile-priority setting: the tax profile decides.
    bool FPriorizaPerfilSimplesBA();
    // The operation of the product's ST profile (CSOSN 0201/0202) for the
    // branch and state; empty when none.
    void POperacaoPerfilImposto(const QString& CodProd, const QString& UF, const QString& CodEmpresa,
                                QString& CodOper);
    // The question about a taxed CST ("000") without ICMS rate or base.
    bool FConfirmaCSTTributadoSemICMS(const QString& CST);
    // The IPI rate from the IPI value and the checks of both.
    void PCalculaAliquotaIPI(double Valor);
    // The item's IPI brought up to date (the item discount calls it).
    void PAtualizaIPIItem();

    // First 3 characters of the item's tax message
    const QString& CodMensagemTrib() const { return codMensagemTrib_; }
    void DefinirCodMensagemTrib(QString Valor) { codMensagemTrib_ = std::move(Valor); }
    // IPI enquadramento accepted for the item
    const QString& CodEnqIPIItem() const { return codEnqIPIItem_; }
    void DefinirCodEnqIPIItem(QString Valor) { codEnqIPIItem_ = std::move(Valor); }
    int MotivoDesoneracaoItem() const { return motivoDesoneracaoItem_; }
    void DefinirMotivoDesoneracaoItem(int Valor) { motivoDesoneracaoItem_ = Valor; }

    // ICMS deferral of the item being edited
    double PercDiferimentoItem() const { return percDiferimentoItem_; }
    void DefinirPercDiferimentoItem(double Valor) { percDiferimentoItem_ = Valor; }

private:
    // The header CFOP slots of CFOPCabec and CFOPCabec2 (or of the two
    // "xxxx/yyyy" texts given), in slot order.
    struct Slots {
        QString s[4];
    };
    static Slots slotsDe(const QString& Cfops1, const QString& Cfops2);
    Slots slotsCabecalho() const;
    static QString juntarNaoVazios(const Slots& S);

    static bool vazio(const QString& Texto) { return Texto.trimmed().isEmpty(); }

    // The panel.
    QString texto(const QString& Controle) const;
    double numero(const QString& Controle) const;
    void definir(const QString& Controle, const QString& Valor);
    void definir(const QString& Controle, double Valor);
    bool alerta(const QString& Mensagem, const QString& Foco);

    QString codEmpresa() const;
    // The header's operation row; nullptr without one.
    const TCdoperc* operacao() const;
    // The profile-priority rule with the three conditions every caller adds:
    // no NFC-e coupon copied, the operation prints an invoice and is no sale
    // return.
    bool prioridadePerfilSimples();
    bool crtSimplesComNFe() const;

    // 14.101's steps.
    void atualizarVenda();
    void atualizarItem(const QString& Modo);
    void validarFabricante();
    bool preencherPeloPerfil();
    void preencherPadrao();
    void aliquotaIpiEDescontoLideram();
    void preencherDaLinhaDoPerfil(const TPerfilimposto& Perfil, const TPerfilimposto_tributacao_uf& Linha);
    void preencherDoItem();
    void regraDiferimento();
    void caudaComum();
    void perfilAusente();

    // Writes the items in one transaction and takes them as the form's on
    // success; a failure leaves the form's items and rows as they were and
    // is raised again.
    void gravarItens(const QList<TPedidoi>& Itens, const std::function<void()>& AntesDeConfirmar = {});

    // The neighbouring checks CTExit and FValidaCsosn run last.
    int FInformaMotivoDesoneracao();
    bool FValidaCodigoBeneficio();
    bool FValidaCsosnST(const QString& CodProd);
    bool FCarregaItemNotaOrigem();

    TMotorDigEmNf& m_;
    double percDiferimentoItem_ = 0;
    QString codMensagemTrib_;
    QString codEnqIPIItem_;
    int motivoDesoneracaoItem_ = 0;
};
