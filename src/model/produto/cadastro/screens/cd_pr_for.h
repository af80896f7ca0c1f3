#pragma once

#include "core/funcoes/registro.h"
#include "core/screens/frm_child_basico.h"

#include <QString>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TRelacaoFornecedoresBO;

// "Cadastro de Relação de Fornecedores": for one product at a time, its
// suppliers with each supplier's own code for it and, where grades are
// controlled, the grade that code refers to. Modes "I" inclusion, "A"
// alteration, "C" consultation, "E" exclusion and "P" view only; the rows
// are edited in a text grid and saved whole (the product's rows replaced in
// one transaction on the main database).
class TFCdPrFor : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TFCdPrFor(QWidget* Pai = nullptr);
    ~TFCdPrFor() override;

    // The product register, when it is open as the screen is shown: its
    // product code and whether it is only consulting. The register
    // registers it; none: the screen starts idle.
    struct TCadastroAberto {
        QString CodProd;
        bool Consultando = false;
    };
    struct FonteCadastro : FuncaoRegistrada<std::optional<TCadastroAberto>()> {};

    // Grid columns.
    enum : int { ColPrincipal = 0, ColFornecedor = 1, ColNome = 2, ColReferencia = 3, ColGrade = 4 };
    static constexpr int LarguraNormal = 510;
    static constexpr int LarguraGrade = 650;

    QString Opcao;
    bool DadosMostrados = false;
    bool ControleGrade = false;
    int LinhaGrade = 0;

    QLineEdit* CodProd;
    QLineEdit* MostraProduto;
    QTableWidget* GridFornecedor;
    QLabel* lbExcluir;
    QPushButton* BtInc;
    QPushButton* BtAlt;
    QPushButton* BtExcl;
    QPushButton* BtConsulta;
    QPushButton* BtPesquisa;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QPushButton* BtSair;
    QPushButton* BtVoltar;
    QStatusBar* BarraStatus;
    QTableWidget* GridRelacao;
    QGroupBox* gbGrade;
    QComboBox* cmbGrade;
    QPushButton* btnOkGrade;
    QPushButton* btnCancelGrade;

    QString Status() const;

    void PHabilitaOpcao();
    void PCamposLimpa();
    void PexecutaOpcao();
    // Entering the product typed in the code edit; PorEnter when it was
    // left with Enter.
    void CodProdExit2(bool PorEnter);
    void PMOstraDados();
    bool FValidaFornecedor(int Linha);
    bool ReferenciaLivre(const QString& Referencia, const QString& Fornecedor, const QString& Produto, int Linha);
    bool ValidaGrade(int Linha);
    void TrazListaGrade();
    void PExcluiNoGrid();
    void PEliminaLinhasVazias();
    void PGravaDados();
    // Enter on the grid's current cell; Insert on the grid.
    void GridFornecedorEnter();
    void GridFornecedorInsert();

    void BtIncClick();
    void BtAltClick();
    void BtExclClick();
    void BtConsultaClick();
    void BtPesquisaClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtVoltarClick();
    void btnOkGradeClick();
    void btnCancelGradeClick();
    void GridRelacaoDblClick(int Linha);

    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QString celula(int Linha, int Coluna) const;
    void defineCelula(int Linha, int Coluna, const QString& Texto);
    void limparLinha(int Linha, int AteColuna);
    void acrescentarLinha();
    void removerLinha(int Linha);
    void irPara(int Linha, int Coluna);
    bool ultimaTemFornecedor() const;
    bool gridAtivo() const;
    void modoGrade(bool Liga);
    void habilitaEdicao(bool Liga);
    void mostrarControles(bool Mostrar);
    void defineStatus(const QString& Texto);
    int tipoGradeProduto();

    std::unique_ptr<TRelacaoFornecedoresBO> bo_;
    QLabel* painelStatus_;
    QString nivel_;
    bool okPressionado_ = false;
    bool mostrado_ = false;
};
