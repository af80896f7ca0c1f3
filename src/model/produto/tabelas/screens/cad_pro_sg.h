#pragma once

#include "model/produto/comum/screens/cadastro_produto.h"

#include <QString>

class QComboBox;
class TCustomConnection;

// The product subgroups register ("Cadastro de Subgrupos de Produtos "):
// each subgroup belongs to a group, chosen by its code or in the group list,
// and is keyed by the pair. A subgroup that products name is never deleted.
// Every activation of the window starts over from the initial state.
class TFCdProSG : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TFCdProSG(QWidget* Pai = nullptr);
    ~TFCdProSG() override;

    QLineEdit* CodGrupo;
    QComboBox* MostraGrupo;
    QLineEdit* CodSubGrupo;
    QLineEdit* Descricao;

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

    // The group code's check; false after its message.
    bool ValidaGrupo();
    // Deletes the subgroup shown after its check and the user's yes; true
    // when it went.
    bool PExclui();

protected:
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao) override;
    QString CodigoCompleto(const QString& Digitado) const override;
    QStringList ChaveDoCodigo(const QString& Codigo) const override;
    void AbreAlteracao() override { habilitaChave(false); }
    bool ExcluiExibido() override { return PExclui(); }
    void ExibeConsulta() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TCustomConnection* banco() const;
    bool semRegistros(bool Inclusao);
    void carregaGrupos();
    void habilitaChave(bool Liga);

};
