#pragma once

#include "core/screens/frm_basico.h"
#include "registers/taxes/edicao_beneficio_produto.h"

#include <QPointer>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class TColCodigobeneficio;
class TColProduto;

// "Cadastro de Código de Benefício": the benefit codes of the products the
// caller hands over, for the branch's state, one column per tax code the
// state's settings enable. The screen writes nothing: "&Gravar" fills the
// caller's list, which the product register stores when it saves the product.
class TfrmCodigoBeneficio : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmCodigoBeneficio(QWidget* Pai = nullptr);
    ~TfrmCodigoBeneficio() override;

    // The product register's benefit-code button: Lista (kept by the caller
    // between calls, not owned), the caller's mode ("C" and "P" only show the
    // codes), the products (not owned) and the caller's name. The screen is
    // made on the first call and only hidden when closed; the product
    // register frees it with Liberar when it clears its own screen.
    static int Executar(TColCodigobeneficio* Lista, const QString& Modo, TColProduto* Produtos,
                        const QString& NomeChamador);
    static QPointer<TfrmCodigoBeneficio>& Instancia();
    static void Liberar();

    bool SomenteLeitura() const { return somenteLeitura_; }
    bool Alterado() const { return alterado_; }
    const TEdicaoBeneficioProduto& Edicao() const { return edicao_; }

    QTabWidget* pgcPaginas = nullptr;
    QWidget* tsPorProduto = nullptr;
    QGroupBox* grpUF = nullptr;
    QComboBox* cmbUF = nullptr;
    QGroupBox* grpProdutos = nullptr;
    QTableWidget* grdProdutos = nullptr;
    QPushButton* btnConfigurar = nullptr;
    QPushButton* btnAjuda = nullptr;
    QPushButton* btnAjudaProduto = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;
    QLabel* lblRegistros = nullptr;
    QLabel* lblProduto = nullptr;
    QProgressBar* pbProgresso = nullptr;

    // Loads the enabled codes of the branch's state and its products.
    void Carregar();
    void btnGravarClick();
    void btnCancelarClick();
    void btnSairClick();
    void btnConfigurarClick();

    // The benefit-code column of an enabled tax code's key, or -1.
    int ColunaDe(const QString& Chave) const;

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void carregarProdutos(const QString& Uf);
    void mostrarProdutos();
    void reiniciar();
    void habilitar(bool HaLinhas);
    bool dentroDaGrade(QWidget* W) const;
    QString estadoDaFilial() const;

    TEdicaoBeneficioProduto edicao_;
    TColCodigobeneficio* lista_ = nullptr;
    TColProduto* produtos_ = nullptr;
    QString chamador_;
    bool somenteLeitura_ = false;
    bool configurado_ = false;
    bool carregando_ = false;
    bool alterado_ = false;
    bool recarga_ = false;
};
