#pragma once

#include "invoicing/dialogs/customer/dados_cliente_av_bo.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TComplnf;

// "Dados do Cliente Avulso" of the issuing form: the real recipient of an
// invoice issued to the walk-in customer, edited over the invoice's
// complement, which receives the values on OK only.
class TFDadosClienteAv : public QDialog {
    Q_OBJECT
public:
    TFDadosClienteAv(const QString& CodOper, const QString& CodCliente, bool SomenteConsulta, TComplnf& Complemento,
                     QWidget* Dono = nullptr);
    ~TFDadosClienteAv() override;

    static void Executar(const QString& CodOper, const QString& CodCliente, bool SomenteConsulta,
                         TComplnf& Complemento);

    QWidget* Painel;
    QLineEdit* Nome;
    QLineEdit* Endereco;
    QLineEdit* NumeroNfe;
    QLineEdit* ComplementoNfe;
    QLineEdit* Bairro;
    QLineEdit* Telefone;
    QLineEdit* Estado;
    QLineEdit* CodCidade;
    QComboBox* MostraCidade;
    QLineEdit* CodPais;
    QComboBox* MostraPais;
    QLineEdit* Cep;
    QLineEdit* CodTipoPes;
    QComboBox* MostraTipoPes;
    QLineEdit* CGCCPF;
    QLineEdit* InscEst;
    QLineEdit* InscMun;
    QLineEdit* EMail;
    QLineEdit* docEstrangeiro;
    QLabel* lblCPFCNPJ;
    QPushButton* BtOk;
    QPushButton* BtLimpar;
    QPushButton* BtSair;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TDadosClienteAv leCampos() const;
    void escreveCampos(const TDadosClienteAv& Dados);
    void sincronizaTipoPessoa();
    void mascaraDocumento();
    void carregaCidades(const QString& Estado);
    void saiComCheque(QWidget* Campo, bool Ok);
    void limpa();
    void confirma();
    QWidget* campo(TCampoClienteAv Campo) const;

    std::unique_ptr<TDadosClienteAvBO> bo_;
    TComplnf& complemento_;
    bool somenteConsulta_;
    bool ficar_ = false;
};
