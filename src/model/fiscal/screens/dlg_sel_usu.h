#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class TSQLConnection;

// "Pesquisa": the users who may bill invoices (or record orders) whatever
// their access levels. Every user is listed, the ones named in the current
// list checked; the answer is "/" followed by each checked name and "/".
class TFDlgSelUsu : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFDlgSelUsu(QWidget* Pai = nullptr);
    ~TFDlgSelUsu() override;

    // Shows the dialog modally over the users read on the connection given
    // and answers the new list in Result; Atuais when cancelled. Faturamento
    // false words the warning for recording instead of billing.
    static void SelecionaUsuarios(TSQLConnection* Conexao, const QString& Titulo, QString& Result,
                                  bool Faturamento, const QString& Atuais);

    QListWidget* Lista;
    QLabel* LbAviso2;
    QLabel* LbAviso6;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

    // The list of the checked users, in list order.
    QString Resultado() const;

protected:
    bool TeclaEnter(int& Tecla) override;

private:
    void carregar(TSQLConnection* Conexao, const QString& Atuais);
};
