#pragma once

#include "model/produto/comum/screens/cadastro_produto.h"

#include <QString>

class QComboBox;
class QLabel;
class TCustomConnection;

// The common grade register ("Cadastro de Grade Comum"): a grade's code
// (never the standard grade "0000"), short and full descriptions, and the
// group and subgroup of the products it is offered to. A grade with
// movements or products is never deleted. On a client workstation of the
// client/server integration nothing is included, altered or deleted here.
class TCdGrade : public TCadastroClassico {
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

    bool PermiteIncluir() override;
    bool PermiteAlterar() override;
    bool PermiteExcluir() override;
    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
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
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao) override;
    QString CodigoCompleto(const QString& Digitado) const override;
    void AbreAlteracao() override;
    bool ExcluiExibido() override { return PExclui(); }
    void ExibeConsulta() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TCustomConnection* banco() const;
    bool clienteIntegracao();
    void grupoAlterado();
    bool limpaTexto(QLineEdit* Campo, const QString& Nome);

    int clienteIntegracao_ = -1;
};
