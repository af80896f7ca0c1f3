#pragma once

#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QLineEdit;
class TCustomConnection;

// The supplier field other screens embed: a supplier code (up to six
// digits) or CNPJ/CPF edit and the supplier's name, checked by Valida when
// the code is left with Enter and when the screen checks its fields.
// Refusals are information boxes followed by clearing and focusing the edit.
class TFreFornecedor : public QWidget {
    Q_OBJECT
public:
    explicit TFreFornecedor(QWidget* Pai = nullptr);

    QLabel* lbFornec;
    QLineEdit* edCodFornec;
    QLineEdit* edMostraFornec;

    virtual bool Valida();
    // Valida sets whether deactivated suppliers and a blank code are
    // refused; PermiteMaximizar whether the search may be maximised.
    virtual void Configura(TCustomConnection* Conexao, QAbstractButton* BotaoFoco, bool Valida, int* Key,
                           bool PermiteMaximizar);
    virtual void SetConexao(TCustomConnection* Conexao);

    void edCodFornecExit();
    void edCodFornecChange();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    bool focoNoBotao() const;
    bool recusar(const QString& Mensagem);

    TCustomConnection* conexao_ = nullptr;
    QAbstractButton* botaoFoco_ = nullptr;
    int* key_ = nullptr;
    bool validaDesativado_ = false;
    bool obrigatorio_ = false;
    bool permiteMaximizar_ = true;
};
