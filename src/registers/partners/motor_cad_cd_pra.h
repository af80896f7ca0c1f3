#pragma once

#include "registers/partners/consultas_vendedores.h"
#include "registers/partners/cronograma_cond_pag.h"
#include "registers/partners/estado_cad_cd_pra.h"
#include "registers/partners/topicos_cad_cd_pra.h"

#include <QString>
#include <QVariantHash>

class IVisaoCadCdPra;
class TSQLConnection;

// The payment terms register "Cadastro de Prazos de Pagamento" without its
// window: the modes, the code and description checks, the in-use, customer
// and administrator tests, the deactivation rule, the save of a term with
// its audit and integration rows in one transaction, the deletion, and the
// cash term "000" that always exists. The schedule is its topic
// TCronogramaCondPag; the payment form with the settlement integration and
// the search with its grid are the ports it is given.
class TMotorCadCdPra : public IMotorCadCdPra {
public:
    static constexpr const char* kTitulo = "Cadastro de Prazos de Pagamento";

    TMotorCadCdPra(IVisaoCadCdPra& Visao, TSQLConnection* Conexao, IIntegracaoCondPag& Integracao,
                   IPesquisaCondPag& Pesquisa);

    TEstadoCadCdPra& Estado() { return estado_; }
    TCronogramaCondPag& Cronograma() { return cronograma_; }
    TConsultasPrazosPagamento& Consultas() { return consultas_; }
    // The installation's integration switch (PARACAD.UsarInteg "S"): the
    // MVINTEG rows are written with it.
    bool Integracao() const { return integracao_; }

    // --- Life of the window
    void FormCreate();
    void FormShow();
    void FormClose();

    // --- IMotorCadCdPra
    void HabilitaOpcao() override;
    void PMostraDados() override;
    void PCamposEnabled() override;
    void PCamposNaoEnabled() override;
    void PCamposLimpa() override;
    void Reabrir(bool OrdemDescricao) override;
    bool PodeExcluirMostrado() override;
    void PExclui(bool DaGrade) override;

    // --- Modes
    void PExecutaOpcao();
    void PMostraModo();
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtSairClick();

    // --- Fields
    bool CodPrazoExit2();
    void CodPrazoExit();
    bool DescricaoExit2();
    void DescricaoExit();
    void TipoVendaClick();
    void cbUtilizaConvenioClick();
    void PSincronizaConvenio();
    void ProximoCod();

    // --- The schedule's handlers, handed to its topic
    void rgCondicaoClick() { cronograma_.rgCondicaoClick(); }
    void NumDiaVencerExit() { cronograma_.NumDiaVencerExit(); }
    void CarenciaExit() { cronograma_.CarenciaExit(); }
    void NumParcelasExit() { cronograma_.NumParcelasExit(); }
    bool NumParcelasKeyPress(QChar Tecla) { return cronograma_.NumParcelasKeyPress(Tecla); }
    void edtInterParcelasExit() { cronograma_.edtInterParcelasExit(); }
    // Prazo1Exit ... Prazo12Exit and Percent1Exit ... Percent12Exit.
    void PrazoExit(int N) { cronograma_.PrazoExit(N); }
    void PercentExit(int N) { cronograma_.PercentExit(N); }

    // --- Rules
    bool FExisteMovimento();
    bool FExistePrazoEmCliente();
    bool FPrazoSemCartaoConvenio();
    bool FValidaDesativacao();

private:
    QString codigo() const;
    bool localiza(const QString& CodPrazo);
    // The shown term opened for alteration; ViaCodigo: reached by typing
    // its code (the form's radio group then closes for a term in use).
    void alteraMostrado(bool ViaCodigo);
    QVariantHash linhaDosCampos(bool Alteracao);
    void modoBotoes(bool Inc, bool Alt, bool Exc, bool Cons, bool Pesq, bool Lista);

    IVisaoCadCdPra& visao_;
    TSQLConnection* conexao_;
    IIntegracaoCondPag& integracaoCondPag_;
    IPesquisaCondPag& pesquisa_;
    TEstadoCadCdPra estado_;
    TConsultasPrazosPagamento consultas_;
    TCronogramaCondPag cronograma_;
    bool integracao_ = false;
};
