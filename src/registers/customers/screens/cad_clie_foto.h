#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/customers/fotos_cliente.h"

#include <QPixmap>
#include <functional>
#include <memory>

class QLabel;

// "Cadastro de Fotos do Cliente": the photos of the customer on the
// register, one at a time on a black panel. One window for the program,
// made on first use and hidden, not freed, when it closes; every slot is a
// short call into the engine.
class TFCadClieFoto : public TFrmBasico, public TVisaoPorControles<IVisaoFotosCliente> {
    Q_OBJECT
public:
    explicit TFCadClieFoto(QWidget* Pai = nullptr);
    ~TFCadClieFoto() override;

    // The register's photo button: the window for that customer, the
    // register's mode and its user's access level, shown modally.
    static void Abrir(const QString& CodCliente, const QString& Nome, const QString& Opcao,
                      const QString& NivelAcesso);
    // The window made so far (none: null).
    static TFCadClieFoto* Instancia();
    // Frees the window (the program's end, a test's).
    static void Liberar();
    // The open-picture dialog; a test puts its own chooser in (empty: the
    // desktop's file dialog).
    static std::function<QString(QWidget* Dono)>& SeletorArquivo();

    TFotosCliente& Motor() { return *motor_; }
    // The picture on display (none: null).
    const QPixmap& Imagem() const { return imagem_; }

    // --- IVisaoFotosCliente
    bool MostrarImagem(const QByteArray& Bytes) override;
    bool EscolherArquivo(QString& Arquivo) override;
    void Fechar() override;

protected:
    bool TeclaEsc(int& Tecla) override;
    bool TeclaF2(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;

private:
    void montarTela();
    void protegido(const std::function<void()>& Acao);
    void ajustarImagem();

    TControlesNomeados controles_;
    std::unique_ptr<TFotosCliente> motor_;
    QLabel* imagemLabel_ = nullptr;
    QPixmap imagem_;
};
