#pragma once

#include "core/screens/frm_cadastro_basico.h"
#include "refdata/localidades/estados.h"

#include <memory>

class QCheckBox;
class QStandardItemModel;
class TNumEdit;

// "Cadastro de Estados": the states (ESTADOS) with their internal ICMS rate
// and the three switches of the tax calculation, on the main window's
// database. A state reached by consultation or search is shown for
// browsing (Opcao "P", EmConsulta), and Alteração and Exclusão act on it at
// once. A state with addresses in the postal-code table cannot be deleted.
// Each change leaves an integration row while the installation integrates.
class TCadEst : public TFrmCadastroBasico, public IConjuntoCadastro {
    Q_OBJECT
public:
    explicit TCadEst(QWidget* Pai = nullptr);
    ~TCadEst() override;

    bool EmConsulta = false;
    QString TextoPesquisa;

    // Idle state by the user's level.
    void HabilitaOpcao() override;
    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
    void OpcaoLista() override;
    void SelecionaPesquisa() override;
    void RegistroProximo() override;
    void RegistroAnterior() override;
    void PMostraDados() override;
    // The state's check (Enter on Estado and first on Ok).
    bool ValidaCodigo() override;
    bool ValidaDados() override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

    bool EstadoExit2();
    bool AliqIcmExit2();
    void BtOkEstadoClick();
    void PExclui();
    // Back to browsing the current row.
    void VoltaCons();
    void BtVoltarEstadoClick();
    void BtVideoTreiClick();

    // The rows, in the order of the state's code.
    bool BancoBDE() const override { return true; }
    bool Proximo() override;
    bool Anterior() override;
    void Primeiro() override;
    void Ultimo() override;
    void ExcluirAtual() override;
    void AplicarAtualizacoes() override {}

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    // Back on the register with no operation under way: the idle state again.
    bool event(QEvent* Evento) override;
    bool FormKeyDown(QKeyEvent* Evento) override;

private:
    void recarrega(const QString& Estado = {});
    bool vazia();
    const TEstados* atual() const;
    void inicioOperacao(const QString& Status);
    bool recusaEstado(const QString& Texto);
    bool grava(const std::function<void()>& Escrita);
    void posicionaPesquisa();
    void depoisDaOperacao();

    QLineEdit* Estado;
    TNumEdit* AliqIcm;
    QCheckBox* chkConvenio5291;
    QCheckBox* chkDescAbateICMS;
    QCheckBox* chkDescAbateICMSST;
    QPushButton* btnVideoTrei;
    std::unique_ptr<QStandardItemModel> modeloPesquisa_;
    std::unique_ptr<TColEstados> lista_;
    int atual_ = -1;
};
