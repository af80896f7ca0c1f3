#pragma once

#include "core/screens/frm_cadastro_basico.h"
#include "model/produto/screens/cadastro_classico.h"

#include <QString>
#include <memory>

class QComboBox;
class QStandardItemModel;
class TCustomConnection;

// The product subgroups register ("Cadastro de Subgrupos de Produtos "):
// each subgroup belongs to a group, chosen by its code or in the group list,
// and is keyed by the pair. A subgroup that products name is never deleted.
// Every activation of the window starts over from the initial state.
class TFCdProSG : public TFrmCadastroBasico {
    Q_OBJECT
public:
    explicit TFCdProSG(QWidget* Pai = nullptr);
    ~TFCdProSG() override;

    QLineEdit* CodGrupo;
    QComboBox* MostraGrupo;
    QLineEdit* CodSubGrupo;
    QLineEdit* Descricao;

    bool Navegando() const { return navegando_; }

    void PExecutaOpcao() override;
    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
    void SelecionaPesquisa() override;
    void RegistroProximo() override;
    void RegistroAnterior() override;
    bool ValidaCodigo() override;
    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool TeclaEnter(int& Tecla) override;

    // The group code's check; false after its message.
    bool ValidaGrupo();
    // Deletes the subgroup shown after its check and the user's yes; true
    // when it went.
    bool PExclui();

protected:
    bool event(QEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TCustomConnection* banco() const;
    bool semRegistros(bool Inclusao);
    void carregaGrupos();
    void exibeConsulta();
    void habilitaChave(bool Liga);

    TConjuntoChaves conjunto_;
    std::unique_ptr<QStandardItemModel> modeloPesquisa_;
    bool navegando_ = false;
    bool saiuParaDialogo_ = false;
};
