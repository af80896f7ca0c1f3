#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/invoicedata/define_local_entrega_bo.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TSQLConnection;
class TTratadorRodaMouse;

// "Define local de entrega": where the goods of the document go. The
// customer's registered places fill the address, as do the customer's
// default address and a CEP look-up; "Endereço a ser usado somente neste
// documento" frees the fields for an address of this document only. OK
// hands the seven address fields back.
class TFDefineLocalEntrega : public TDialogoTeclas {
    Q_OBJECT
public:
    using TEndereco = TDefineLocalEntregaBO::TEndereco;

    TFDefineLocalEntrega(TSQLConnection* Conexao, const QString& CodCliente, QWidget* Dono = nullptr);
    ~TFDefineLocalEntrega() override;

    // The dialog for the customer over the address the document keeps; on
    // OK the address is replaced and true is answered.
    static bool Executar(const QString& CodCliente, TEndereco& Endereco);
    static bool Executar(TSQLConnection* Conexao, const QString& CodCliente, TEndereco& Endereco);

    TEndereco EnderecoAtual() const;
    void DefineEndereco(const TEndereco& Endereco);

    void PPreencheLocalSelecionado();
    void PPreencheEnderecoPadrao();
    void PHabilitaEndereco(bool Habilitar);
    void PBuscaEnderecoCep();
    void PFiltraCidades(const QString& Estado);
    bool FValidaEstado(bool Limpar);
    bool FValidaCidade(bool Limpar);
    void chkEnderecoDocumentoClick();
    void btnLocalEntregaClick();
    void BtOkClick();

    QComboBox* cmbLocalEntrega;
    QPushButton* btnLocalEntrega;
    QCheckBox* chkEnderecoDocumento;
    QLineEdit* Endereco;
    QLineEdit* Numero;
    QLineEdit* Complemento;
    QLineEdit* Bairro;
    QLineEdit* Cep;
    QToolButton* btnCep;
    QLineEdit* CodCidade;
    QComboBox* MostraCidade;
    QLineEdit* Estado;
    QPushButton* BtOk;
    QPushButton* BtSair;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void mostraLocais();
    void selecionaEnderecoAtual();
    void mostraCidade(const QString& Codigo);
    void codCidadeEnter(bool ComEnter);
    bool listaAberta() const;
    QString cep() const;

    TDefineLocalEntregaBO bo_;
    std::unique_ptr<TTratadorRodaMouse> roda_;
    bool cidadesAbertas_ = false;
    QString estadoFiltrado_;
    int ultimaTecla_ = 0;
};
