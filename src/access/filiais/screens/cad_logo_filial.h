#pragma once

#include "access/filiais/campos_filial.h"
#include "core/screens/frm_basico.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

// "Cadastro de Logo da Filial": loads, shows and removes a branch's main
// logo. It does not touch the database: the register hands over the logo it
// holds and gets the changed one back when the screen closes.
class TfrmCadLogoFilial : public TFrmBasico {
    Q_OBJECT
public:
    static inline const QString& ImagemRemovida = TLogoFilial::ImagemRemovida;

    // Runs the whole dialog (modal) over Dono for the register's mode
    // letter; Logo is given back changed when the user changed it, or in
    // include mode whenever the screen holds an image.
    static void Exibir(QWidget* Dono, TLogoFilial& Logo, const QString& Modo);

    // The working state the screen hands back.
    struct TEstado {
        QString Modo;
        std::optional<QByteArray> Imagem{QByteArray()};
        QString Nome;
        bool Alterado = false;
    };

    TfrmCadLogoFilial(QWidget* Dono, std::shared_ptr<TEstado> Estado);

    QTabWidget* pgNav;
    QWidget* tbPrincipal;
    QLabel* imgPrinc;
    QPushButton* btnInfoLogoPrincipal;
    QPushButton* btnSelecImg;
    QPushButton* btnRemover;
    QPushButton* btnSair;

    void btnSelecImgClick();
    void btnRemoverClick();
    void btnInfoLogoPrincipalClick();
    // Shows the bytes when they are a JPEG, PNG or bitmap image.
    void MostraImagem(const QByteArray& Bytes);

    bool TeclaEsc(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    std::shared_ptr<TEstado> estado_;
    bool mostrado_ = false;
};
