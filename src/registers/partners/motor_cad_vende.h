#pragma once

#include "registers/partners/consultas_vendedores.h"
#include "registers/partners/estado_cad_vende.h"
#include "registers/partners/gravacao_vendedor.h"
#include "registers/partners/topicos_cad_vende.h"

#include <QChar>
#include <QString>
#include <QVariantHash>

#include <functional>

class IVisaoCadVende;
class TCustomConnection;

// The seller register "Cadastro de Vendedores" without its window: the
// switches read when it opens, the modes by the user's level (and the
// offline integration), every field check with its message, the person
// type with the document's mask, the save of an inclusion or alteration
// and the deletion (each in one transaction), browsing and the keys. The
// seller types, the address block and the search panel are its topics,
// reached through their ports; the form hands every handler over here.
class TMotorCadVende : public IMotorCadVende {
public:
    static constexpr const char* kTitulo = "Cadastro de Vendedores";

    // Key codes as the form hands them over.
    static constexpr int kEnter = 13;
    static constexpr int kEsc = 27;
    static constexpr int kSetaAcima = 38;
    static constexpr int kF2 = 113;
    static constexpr int kF9 = 120;

    TMotorCadVende(IVisaoCadVende& Visao, TEstadoCadVende& Estado, TCustomConnection* Conexao, ITiposVendedor& Tipos,
                   IEnderecosVendedor& Enderecos, IPesquisaVendedores& Pesquisa);

    // The two installation settings (the supplier link, goals by value),
    // read when the window opens when set: VinculoFornecedor and
    // MetasPorValor stay off otherwise.
    std::function<void(TEstadoCadVende&)> LerConfiguracaoInstalacao;

    TEstadoCadVende& Estado() { return estado_; }
    TConsultasVendedores& Consultas() { return consultas_; }
    // PARACAD.UsarInteg "S": every change writes its integration row.
    bool Integracao() const { return integracao_; }

    // --- life of the window
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();

    // --- modes and control sets
    void HabilitaOpcao() override;
    void PExecutaOpcao();
    void PCamposEnabled();
    void PCamposNaoEnabled();
    void PCamposLimpa() override;
    void PTestaPermissao();
    void PMostraDados() override;
    void Voltacons() override;
    bool Localizar(const QString& CodVendedor) override;
    void Reabrir() override;
    // The required labels in bold (with Extra, a label name, when given),
    // every other label regular.
    void PDestacaObrigatorios(const QString& Extra = QString());
    // The controls into a VENDEND row (the code left out).
    QVariantHash PGravaCampos();

    // --- buttons
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtPesqClick();
    void BtListaClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtSairClick();
    void BtProximoClick();
    void BtAnteriorClick();
    void btnVideoTreiClick();

    // --- leaving a field (the check runs on Enter)
    void CodVendedorExit();
    void NomeExit();
    void EstadoExit();
    void ComissaoExit();
    void InscEstExit();
    void BairroExit();
    void HoraIniExit();
    void HoraFimExit();
    void CodBarrasExit();
    void EMailExit();
    void CGCCPFExit();
    void CodTipoPesExit();

    // --- person type and the document's mask
    void CGCCPFEnter();
    void CGCCPFChange();
    void CodTipoPesChange();
    void MostraTipoPesChange();
    void MostraTipoPesClick();
    void MostraTipoPesEnter();
    void MostraTipoPesKeyDown(int Tecla) { estado_.UltimaTecla = Tecla; }
    // RG takes only 0-9, A-Z, a-z, backspace and Enter.
    static bool RGKeyPress(QChar Tecla);

    // --- the field checks: true when the field is acceptable, otherwise
    // after the message and with the focus on the field
    bool FValidaCodigo() override;
    bool FValidaNome();
    bool FValidaCGCCPF();
    bool FValidaTipoPessoa() override;
    // The city check of the address block.
    bool FValidaCidade() override { return enderecos_.FValidaCidade(); }
    bool FValidaEstado();
    bool FValidaComissao();
    bool FValidaInscEst();
    bool FValidaBairro();
    bool FValidaHoraIni();
    bool FValidaHoraFim();
    bool FValidaEmail();
    bool FValidaCodBarras();

    // --- deletion
    void PExclui(bool DaGrade) override;
    // Raise the refusal listing the first 10 technicians (customers) of
    // the seller; nothing when none.
    void PVerificaVinculoTecnico(const QString& CodVendedor);
    void PVerificaVinculoCliente(const QString& CodVendedor);
    // False when documents name the seller: the deactivation was offered
    // and the screen is back at an empty exclusion.
    bool FPodeExcluir(const QString& CodVendedor);

    // --- keys
    enum class TTecla {
        NaoTratada,       // the focused control gets the key
        Tratada,          // used up here
        ProximoControle,  // the form moves the focus on (as Tab)
        ControleAnterior  // the form moves the focus back; the key is dropped
    };
    TTecla FormKeyDown(int Tecla);
    void FormKeyUp() { estado_.UltimaTecla = 0; }

private:
    static const QStringList& camposDados();
    bool offlineForaDoServidor() const { return offlineForaServidor_; }
    bool validaHora(const QString& Controle, const QString& Mensagem);
    void defineTipoPessoa(const QString& Tipo, bool MascaraLiteral);
    QString codigoNaTela() const;
    void clicaSeDisponivel(const QString& Botao, void (TMotorCadVende::*Acao)());
    void voltaDaGravacao();

    IVisaoCadVende& visao_;
    TEstadoCadVende& estado_;
    TCustomConnection* conexao_;
    ITiposVendedor& tipos_;
    IEnderecosVendedor& enderecos_;
    IPesquisaVendedores& pesquisa_;
    TConsultasVendedores consultas_;
    TGravacaoVendedor gravacao_;
    bool integracao_ = false;
    bool bloqueiaIeInvalida_ = false;
    bool aceitaCgcCpfRepetido_ = false;
    bool offlineForaServidor_ = false;
};
