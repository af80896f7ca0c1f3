#pragma once

#include "core/interface/visao_controles.h"
#include "registers/customers/foto_cliente_dao.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TCustomConnection;

// The screen "Cadastro de Fotos do Cliente" as its engine sees it: the
// controls of controlesFotoCliente::Nomes, the picture, the open-picture
// dialog and its closing.
class IVisaoFotosCliente : public IVisaoControles {
public:
    // Shows the picture of those bytes (empty: the picture emptied); false
    // when they are neither a bitmap nor a JPEG picture, and nothing is shown.
    virtual bool MostrarImagem(const QByteArray& Bytes) = 0;
    // The open-picture dialog; false when no file was chosen.
    virtual bool EscolherArquivo(QString& Arquivo) = 0;
    virtual void Fechar() = 0;
};

// The photos of one customer (edtCodCliente), browsed one at a time. A new
// picture comes from a JPEG or bitmap file and is kept whole under the
// customer's highest number plus 1; the photo on display can be deleted
// (in the register's modes "A" and "I") or opened in the desktop's viewer
// through a copy in the program folder's tmp. Each save and each deletion
// is one transaction on Conexao (not owned); a failure is rolled back and
// told.
class TFotosCliente {
public:
    TFotosCliente(IVisaoFotosCliente& Visao, TCustomConnection* Conexao);

    // The customer register's mode letter and its user's access level, as
    // the register hands them over on opening.
    QString Opcao;
    QString NivelAcesso;

    int Quantidade() const { return fotos_.size(); }
    int Posicao() const { return posicao_; }
    // The number of the photo on display (0: none).
    int SequenciaExibida() const { return sequencia_; }
    // A new picture chosen and not yet saved.
    bool NovaImagem() const { return nova_; }

    // On showing: the customer's photos read again.
    void FormShow();
    // Esc, F2 and F4 as the form sees them; true when the key was used.
    bool TeclaEsc();
    bool TeclaF2();
    bool TeclaF4();

    // The customer's photos read; the first on display.
    void ConsultarImagem();
    // The photo of the current position on display.
    void CarregarImagem();
    void CarregarImagemAnterior();
    void CarregarProximaImagem();
    // "&Inclusão": the open-picture dialog, then UsarArquivo.
    void EscolherImagem();
    // The chosen file on display as the new picture; refused with "Formato
    // de arquivo inválido." unless it is a .jpg, .jpeg or .bmp file.
    void UsarArquivo(const QString& Arquivo);
    // "&OK": the new picture saved.
    void GravarImagem();
    // "&Exclusão" (PeloBotao) or F4: the photo on display deleted.
    void ExcluirImagem(bool PeloBotao);
    // "&Visualizar": the photo on display opened in the desktop's viewer.
    void VisualizarImagem();
    // The viewer copy removed when there is one.
    void ApagarImagemTmp();
    // The viewer copy's folder made when missing; false when it cannot be.
    bool ValidarDiretorio();
    void HabilitarOpcao();
    void HabilitarAntProx(int Quantidade);
    // "C&ancelar": the new picture given up after the question.
    void Cancelar();
    // "&Sair".
    void Sair();
    // The window closing.
    void FormClose();
    void btnAjudaClick();

    // The folder and file of the viewer copy of the photo on display.
    static QString PastaTmp();
    QString ArquivoTmp() const;

private:
    QString codigo() const;
    void mostrarIndice();

    IVisaoFotosCliente& visao_;
    TCustomConnection* conexao_;
    QList<TFotoCliente> fotos_;
    int posicao_ = 0;
    QString codigoExibido_;
    int sequencia_ = 0;
    QByteArray imagem_;
    bool nova_ = false;
    QString arquivoTmp_;
};
