#pragma once

#include "core/screens/frm_cadastro_basico.h"
#include "model/produto/screens/cadastro_classico.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QStandardItemModel;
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
class TFCdGrupo : public TFrmCadastroBasico {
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

    // Whether a group is shown for browsing (Consulta or the search grid).
    bool Navegando() const { return navegando_; }
    // The text typed so far in the search grid.
    const QString& TextoBusca() const { return busca_; }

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
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TCustomConnection* banco() const;
    QString codigoProposto();
    void exibeConsulta();
    bool vazioAvisa(bool SemPonto = false);

    TConjuntoChaves conjunto_;
    std::unique_ptr<TGruprod> grupo_;
    std::unique_ptr<QStandardItemModel> modeloPesquisa_;
    std::optional<QByteArray> imagem_;
    bool navegando_ = false;
    bool precoPorMarkup_ = false;
    bool reajustar_ = false;
    QString busca_;
};
