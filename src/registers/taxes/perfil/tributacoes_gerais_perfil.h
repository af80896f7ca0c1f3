#pragma once

#include "core/interface/visao_controles.h"
#include "registers/taxes/perfil/contexto_tributacao_perfil.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

class TPerfilimposto_tributacao;
class TValidaPisCofins;

// The names of the controls of the group " Tributações gerais ", as the
// engine knows them (the panel's widgets carry them as object names).
namespace controlesTributacoesGerais {
inline constexpr std::string_view Nomes[] = {
    "edtAliqIPI",         "edtCodCSTIPI",        "cmbCSTIPI",           "chkSTPISSaida",
    "edtCSTPISSaida",     "edtAliqPisSaida",     "chkSTCofinsSaida",    "edtCSTCofinsSaida",
    "edtAliqCofinsSaida", "chkSTPISEntrada",     "edtCSTPISEntrada",    "edtAliqPISEntrada",
    "chkSTCofinsEntrada", "edtCSTCofinsEntrada", "edtAliqCofinsEntrada", "chkBloqAlteracaoNF",
    "chkAlteraValorTagICMSUFDest", "btnAjuda",
};
}  // namespace controlesTributacoesGerais

// The group's panel as its engine sees it: the named controls above (a check
// box reads "S"/"N"), the rates as numbers, the CST IPI lookup and the tab.
class IVisaoTributacoesGerais : public IVisaoControles {
public:
    // A rate edit's value.
    virtual double Valor(const QString& Controle) const = 0;
    virtual void DefinirValor(const QString& Controle, double Valor) = 0;
    // The CST IPI lookup: its codes and descriptions.
    virtual void DefinirListaCSTIPI(const QList<QPair<QString, QString>>& CodigosDescricoes) = 0;
    // The combo's key; an empty text clears it.
    virtual void DefinirChaveCSTIPI(const QString& Codigo) = 0;
    // The description the combo shows (empty: the key is none of its rows).
    virtual QString DescricaoCSTIPI() const = 0;
    virtual void AbrirListaCSTIPI() = 0;
    // Brings the tab "Tributações" forward.
    virtual void MostrarAbaTributacoes() = 0;
};

// The taxation settings that do not depend on the state: IPI rate and CST,
// PIS and COFINS of exits and entries (substitution flag, CST, rate), the
// block of tax changes on the invoice screens and the ICMSUFDest filling.
// It holds the checks and the filling from/into the taxation model; its
// messages are warnings it shows itself.
//
// How the host (the tax-profile form) drives it:
// - at creation: DefinirContexto (regime, over-sub-limit flag, branch
//   marked, entry-kind flag), then CarregaCSTsIPI;
// - showing a taxation: PreencheControles(taxation) (it re-locks the exit
//   PIS/COFINS fields by their S.T. boxes when ModoTributacao is 2);
// - including or altering a taxation: Habilitar(true); otherwise false;
// - confirming a taxation: FValidaTributacao (false: stop), then
//   PreencheModelo(taxation);
// - clearing a taxation: Limpar;
// - the ICMSUFDest box and help: MostrarICMSUFDest(segment fields enabled
//   or a segment filled in).
class TTributacoesGeraisPerfil {
public:
    explicit TTributacoesGeraisPerfil(IVisaoTributacoesGerais* Visao = nullptr);
    ~TTributacoesGeraisPerfil();

    void DefinirVisao(IVisaoTributacoesGerais* Visao) { visao_ = Visao; }
    void DefinirContexto(TFonteContextoTributacao Fonte) { contexto_ = std::move(Fonte); }
    // Checks the host runs first in FValidaTributacao (fiscal
    // classification and market segment); none: they pass.
    std::function<bool()> ValidaClassificacaoSegmento;

    // The CST IPI lookup from the CST_IPI table.
    void CarregaCSTsIPI();

    // --- Handlers (the panel calls them) --------------------------------
    bool edtAliqIPIExit();
    bool edtCodCSTIPIExit();
    // Typing a code sets the combo's key.
    void edtCodCSTIPIChange();
    // The combo's chosen key into the code (when it shows a description).
    void cmbCSTIPIClick(const QString& Codigo);
    // Entering the combo after Enter with a blank code opens its list.
    void cmbCSTIPIEnter();
    // The S.T. boxes: checked, CST "99" and rate 0, both locked; unchecked,
    // CST empty, rate 0, both unlocked.
    void chkSTPISSaidaClick();
    void chkSTCofinsSaidaClick();
    void chkSTPISEntradaClick();
    void chkSTCofinsEntradaClick();
    // Leaving the edits with Enter; false when the check failed.
    bool edtCSTPISSaidaExit();
    bool edtAliqPisSaidaExit();
    bool edtCSTCofinsSaidaExit();
    bool edtAliqCofinsSaidaExit();
    bool edtCSTPISEntradaExit();
    bool edtAliqPISEntradaExit();
    bool edtCSTCofinsEntradaExit();
    bool edtAliqCofinsEntradaExit();
    // The help text of the ICMSUFDest box.
    void btnAjudaClick();
    // A CST edit takes digits and Backspace only.
    static bool AceitaTeclaCST(QChar Tecla);

    // --- Checks ---------------------------------------------------------
    // The whole group, when a taxation is confirmed: the host's checks,
    // the IPI rate and CST, exit PIS and COFINS, and entry PIS and COFINS
    // only with an entry-kind operation type marked. A failure shows the
    // tab "Tributações" and sets FalhaImposto.
    bool FValidaTributacao();
    bool FalhaImposto() const { return falhaImposto_; }
    bool FValidaAliquotaIPI();
    bool FValidaCSTIPI();
    bool FValidaPisSaida(bool CheckRate, bool Obrigatorio, bool Foca);
    bool FValidaCofinsSaida(bool CheckRate, bool Obrigatorio, bool Foca);
    bool FValidaPisEntrada(bool CheckRate, bool Obrigatorio, bool Foca);
    bool FValidaCofinsEntrada(bool CheckRate, bool Obrigatorio, bool Foca);
    bool FValidaCSTAliquota(const QString& EdtCST, const QString& EdtAliquota, bool Entrada, const QString& Rotulo);

    // --- State ----------------------------------------------------------
    void Habilitar(bool Sim);
    void Limpar();
    void MostrarICMSUFDest(bool Sim);
    void PreencheControles(const TPerfilimposto_tributacao& Tributacao);
    void PreencheModelo(TPerfilimposto_tributacao& Tributacao) const;

private:
    struct Tributo;
    // 0 exit PIS, 1 exit COFINS, 2 entry PIS, 3 entry COFINS.
    static const Tributo& tributoGeral(int Qual);
    bool validaTributo(const Tributo& T, bool CheckRate, bool Obrigatorio, bool Foca);
    void clicaST(const QString& Caixa, const QString& Cst, const QString& Aliquota);
    void falha(const QString& Mensagem, const QString& Foco);
    TContextoTributacaoPerfil contexto() const;

    IVisaoTributacoesGerais* visao_;
    TFonteContextoTributacao contexto_;
    std::unique_ptr<TValidaPisCofins> validador_;
    bool falhaImposto_ = false;
};
