#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/printing/configuracao_etiqueta_nf_bo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TNumEdit;
class TRadioGroup;

// "Configuração de Parâmetros da Etiqueta": the invoice label layouts. The
// fields printed are picked from the columns of the invoice, carrier,
// customer, city and branch and put in order; the page, font, bar code and
// captions are set in the parameters panel. Include, alter, delete and
// consult modes as the register screens have them, the buttons enabled by
// the user's level on the entry form ("1" consult, "2" enter, "3" delete).
class TFTabEtqNFConfig : public TDialogoTeclas {
    Q_OBJECT
public:
    TFTabEtqNFConfig(TSQLConnection* Conexao, const QString& NivelAcesso, QWidget* Dono = nullptr);

    // The entry form's call: the layout of CodEtiq (when given) opened in
    // consult mode.
    static void Executar(TSQLConnection* Conexao, const QString& NivelAcesso, const QString& CodEtiq);

    const QString& Modo() const { return modo_; }
    TConfiguracaoEtiquetaNFBO& Regras() { return bo_; }

    void BtIncluirClick();
    void BtAlterarClick();
    void BtExcluirClick();
    void BtConsultarClick();
    void BtPesquisarClick();
    void BtOkClick();
    void BtCancelarClick();
    // Loads the layout of the code typed (leaving CodEtiq with Enter).
    bool CarregaEtiqueta();
    void BtDirClick();
    void BtEsqClick();
    void BtExcluiTodosClick();
    void MoveCampo(int Passo);
    void BtConfigurarClick();
    void BtOkParametrosClick();

    QLineEdit* CodEtiq;
    QLineEdit* NomeEtiq;
    TRadioGroup* Tabelas;
    QLabel* LblCampos;
    QListWidget* MostraCampos;
    QListWidget* MostraImp;
    QPushButton* BtDir;
    QPushButton* BtEsq;
    QPushButton* BtExcluiTodos;
    QPushButton* BtSobe;
    QPushButton* BtDesce;
    QWidget* PnlParametros;
    TNumEdit* MargemLateral;
    TNumEdit* MargemSuperior;
    TNumEdit* Largura;
    TNumEdit* Altura;
    TNumEdit* Linha;
    TNumEdit* Coluna;
    QLineEdit* Mascara;
    TNumEdit* Fonte;
    TNumEdit* TamanhoTexto;
    TNumEdit* LarguraCodBarra;
    TNumEdit* AlturaCodBarra;
    QCheckBox* CkUsaCodBarra;
    QComboBox* CbCampos;
    QComboBox* Modelo;
    QCheckBox* CkUsaRotulo;
    QLineEdit* Rotulo;
    QPushButton* BtConfigurar;
    QPushButton* BtOkParametros;
    QPushButton* BtIncluir;
    QPushButton* BtAlterar;
    QPushButton* BtExcluir;
    QPushButton* BtConsultar;
    QPushButton* BtPesquisar;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QPushButton* BtSair;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    void montaTela();
    void habilitaBotoes();
    void iniciaModo(const QString& Modo);
    void habilitaEdicao(bool Habilitar);
    void limpaCampos();
    void mostraEtiqueta(const TEtiquetaNF& Etiqueta);
    void mostraParametros(const TEtiquetaNF& Etiqueta);
    TEtiquetaNF leEtiqueta() const;
    QStringList listaImpressao() const;
    void mostraImpressao(const QStringList& Campos, int Atual);
    void mostraDisponiveis();
    QString tabelaAtual() const;
    void configuraCampo();

    TConfiguracaoEtiquetaNFBO bo_;
    QString nivel_;
    QString modo_;
    bool carregada_ = false;
    bool existe_ = false;
};
