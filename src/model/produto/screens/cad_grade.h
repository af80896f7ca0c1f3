#pragma once

#include "core/screens/frm_cadastro_basico.h"
#include "model/produto/screens/cadastro_classico.h"

#include <QString>
#include <memory>

class QComboBox;
class QLabel;
class QStandardItemModel;
class TCustomConnection;

// The common grade register ("Cadastro de Grade Comum"): a grade's code
// (never the standard grade "0000"), short and full descriptions, and the
// group and subgroup of the products it is offered to. A grade with
// movements or products is never deleted. On a client workstation of the
// client/server integration nothing is included, altered or deleted here.
class TCdGrade : public TFrmCadastroBasico {
    Q_OBJECT
public:
    explicit TCdGrade(QWidget* Pai = nullptr);
    ~TCdGrade() override;

    QLineEdit* CodGrade;
    QLineEdit* Descricao;
    QLineEdit* DescCompleta;
    QLineEdit* CodGrupo;
    QLabel* DescGrupo;
    QLineEdit* CodSubGrupo;
    QComboBox* CbSubGrupo;
    QPushButton* BtIncluiGrupo;
    QPushButton* BtIncluiSubGrupo;

    bool Navegando() const { return navegando_; }

    bool PermiteIncluir() override;
    bool PermiteAlterar() override;
    bool PermiteExcluir() override;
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
    bool TeclaF2(int& Tecla) override;

    bool ValidaDescricao();
    bool ValidaDescCompleta();
    bool ValidaGrupo();
    bool ValidaSubGrupo();
    // Deletes the grade shown after the user's yes and its checks; true
    // when it went.
    bool PExclui();
    // The group and subgroup registers (F2 in their code fields, or the
    // small buttons beside them).
    void BtIncluiGrupoClick();
    void BtIncluiSubGrupoClick();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TCustomConnection* banco() const;
    bool clienteIntegracao();
    bool vazioAvisa();
    void exibeConsulta();
    void grupoAlterado();
    bool limpaTexto(QLineEdit* Campo, const QString& Nome);

    TConjuntoChaves conjunto_;
    std::unique_ptr<QStandardItemModel> modeloPesquisa_;
    bool navegando_ = false;
    int clienteIntegracao_ = -1;
    QString busca_;
};
