#pragma once

#include "registers/partners/buscas_cad_trans.h"
#include "registers/partners/checagens_cad_trans.h"
#include "registers/partners/consultas_transportadoras.h"
#include "registers/partners/estado_cad_trans.h"
#include "model/pedidos/parceiros/transportadoras/transpt.h"
#include "registers/partners/pesquisa_transportadoras.h"

#include <QString>

class IVisaoCadTrans;
class TCustomConnection;

// The carrier register "Cadastro de Transportadoras" without its window:
// the modes (inclusion, alteration, deletion, consultation), the code
// check, the save of a carrier with its integration row in one transaction,
// the deletion refused while a customer or a movement names the carrier,
// browsing, and the keys. The field checks, the look-ups and the search are
// its topics.
class TMotorCadTrans {
public:
    static constexpr const char* kTitulo = "Cadastro de Transportadoras";
    static constexpr const char* kNomeForm = "FCadTrans";

    TMotorCadTrans(IVisaoCadTrans& Visao, TCustomConnection* Conexao, IServicosCadTrans& Servicos);

    TEstadoCadTrans& Estado() { return estado_; }
    TChecagensCadTrans& Checagens() { return checagens_; }
    TBuscasCadTrans& Buscas() { return buscas_; }
    TPesquisaCadTransportadoras& Pesquisa() { return pesquisa_; }
    TConsultasTransportadoras& Consultas() { return consultas_; }

    // --- Life of the window
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();

    // --- Control sets and states
    void HabilitaOpcao();
    void PExecutaOpcao();
    void PCamposEnabled();
    void PCamposNaoEnabled();
    void PCamposLimpa();
    void PCamposVisiveis();
    void PCamposNaoVisiveis();
    void POpVisiveis();
    void POpNaoVisiveis();
    void PTestaPermissao();
    // The current carrier on screen.
    void PMostraDados();
    // The carriers again, all in code order (a search's result dropped).
    void AbreTodas();

    // --- Mode buttons
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtSairClick();
    void BtProximoClick();
    void BtAnteriorClick();

    // The code typed: checked and, by the mode, the carrier shown, deleted
    // or opened for alteration.
    bool CodTransptExit2();
    void CodTransptExit();
    // The next code, proposed in the code field.
    void ProximoCod();
    // The carrier on screen deleted, after its checks and the user's yes;
    // the screen back at idle in every case.
    void PExclui();
    bool FTransptSemClientes(const QString& CodTranspt);
    bool FExisteMovimentacao(const QString& CodTranspt);

    // The keys the form hands over before the focused control: true when
    // the key was dealt with here.
    struct TContextoTecla {
        bool ListaCidadeAberta = false;
        bool ListaTipoAberta = false;
        bool GradeVisivel = false;
    };
    bool FormKeyDown(int Tecla, const TContextoTecla& Contexto);
    void FormKeyUp() { estado_.UltimaTecla = 0; }

    // The integration switch (PARACAD.UsarInteg "S").
    bool Integracao() const { return integracao_; }

private:
    // The fields and buttons of the data, as the control sets name them.
    static const QStringList& camposDados();
    bool localiza(const QString& CodTranspt);
    void PRemoveEspacosEdits();
    TTranspt registroDosCampos(const QString& CodTranspt);
    void gravaMvInteg(const QString& CodTranspt, const QString& Acao);
    void atualizaLinha(const QString& CodTranspt);
    QString nivel() const;

    IVisaoCadTrans& visao_;
    TCustomConnection* conexao_;
    TEstadoCadTrans estado_;
    TConsultasTransportadoras consultas_;
    TChecagensCadTrans checagens_;
    TBuscasCadTrans buscas_;
    TPesquisaCadTransportadoras pesquisa_;
    bool integracao_ = false;
    bool ecommerce_ = false;
};
