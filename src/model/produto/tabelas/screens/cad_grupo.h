#pragma once

#include "model/produto/comum/screens/cadastro_produto.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TCustomConnection;
class TGruprod;
class TNumEdit;

// The product groups register ("Cadastro de Grupo de Produtos"): a group's
// code, description, the four markups its products' prices follow (only
// where sale prices come from markups), the greatest sale discount, the
// digital catalogue mark, the product or service kind (an installation
// option) and its picture. A group that products or subgroups name is never
// deleted. Mode "P" is a group shown for browsing after Consulta or the
// search grid.
class TFCdGrupo : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TFCdGrupo(QWidget* Pai = nullptr);
    ~TFCdGrupo() override;

    QLineEdit* CodGrupo;
    QLineEdit* Descricao;
    QLabel* lblTipo;
    QComboBox* CbTipoProduto;
    TNumEdit* ndtDescontoMaximo;
    QGroupBox* pnlMarkup;
    TNumEdit* edtMarkupPco1;
    TNumEdit* edtMarkupPco2;
    TNumEdit* edtMarkupPco3;
    TNumEdit* edtMarkupPco4;
    QCheckBox* chkCatalogoDigital;
    QPushButton* btnInfoCatalogo;
    QPushButton* BtIncluirFoto;

    void OpcaoInicial() override;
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

    // The checks of the fields, each false after its message.
    bool ValidaDescricao();
    bool ValidaTipo();
    bool ValidaDesconto();
    bool ValidaMarkup(TNumEdit* Campo);
    // Deletes the group shown after its checks and the user's yes; true
    // when it went.
    bool PExclui();
    void BtIncluirFotoClick();
    void chkCatalogoDigitalClick();

protected:
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao) override;
    QString CodigoCompleto(const QString& Digitado) const override;
    void AbreAlteracao() override;
    bool ExcluiExibido() override { return PExclui(); }
    void ExibeConsulta() override;

private:
    TCustomConnection* banco() const;
    QString codigoProposto();
    bool vazioAvisa(bool SemPonto = false);

    std::unique_ptr<TGruprod> grupo_;
    std::optional<QByteArray> imagem_;
    bool precoPorMarkup_ = false;
    bool reajustar_ = false;
};
