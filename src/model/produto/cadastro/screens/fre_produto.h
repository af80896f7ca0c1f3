#pragma once

#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class TCustomConnection;

// The product field other screens embed: a code edit (the code, a
// reference or a barcode) and the product's description. The screen
// configures it once and relies on Valida, run when the code is left with
// Enter and again when the screen checks its fields. Refusals are warning
// boxes followed by clearing and focusing the edit; Valida never raises for
// bad input (database errors reach the caller).
class TFreProduto : public QWidget {
    Q_OBJECT
public:
    explicit TFreProduto(QWidget* Pai = nullptr);

    QLabel* lbProd;
    QLineEdit* edCodProd;
    QLineEdit* edMostraProd;

    // The text last validated or picked before it was resolved to a code
    // (the unit barcode the user typed, for instance).
    QString CodigoDigitado;

    // True when the field is acceptable. SomenteCodigo looks the text up as
    // a code only.
    virtual bool Valida(bool SomenteCodigo);
    virtual void Limpa();
    // Valida sets whether deactivated and blocked products and a blank code
    // are refused; BotaoFoco is the button the user leaves the field for
    // (none: one of the frame's own); Key the screen's last-key value;
    // SemEmpresa searches the products of every branch.
    virtual void Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Valida, int* Key,
                           bool SemEmpresa);
    virtual void SetConexao(TCustomConnection* Conexao);

    void edCodProdExit();
    void edCodProdKeyUp();
    void edCodProdChange();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    bool focoNoBotao() const;
    bool recusar(const QString& Mensagem, bool LimparDescricao);

    TCustomConnection* conexao_ = nullptr;
    QAbstractButton* botaoFoco_ = nullptr;
    int* key_ = nullptr;
    bool validaDesativado_ = false;
    bool validaBloqueado_ = false;
    bool obrigatorio_ = false;
    bool semEmpresa_ = false;
};
