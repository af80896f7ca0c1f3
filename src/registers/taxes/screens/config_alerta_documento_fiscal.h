#pragma once

#include "core/rede/config_mail.h"
#include "core/screens/frm_basico.h"
#include "refdata/filiais/alerta_fiscal.h"

#include <QStringList>
#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStatusBar;

// "Configuração de Alerta de Documento Fiscal": whether and from when a
// branch's alerted users are reminded every month that its Sintegra file is
// due, who they are, and the e-mail account used once the file is made. The
// branch register opens it for the branch it shows. The e-mail credentials
// stay in their stored form: the dialog never shows nor decodes them.
class TfrmConfigAlertaDocumentoFiscal : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmConfigAlertaDocumentoFiscal(QWidget* Pai = nullptr);
    ~TfrmConfigAlertaDocumentoFiscal() override;

    // Loads the branch's settings and shows the dialog modally.
    static void Exibir(const QString& CodEmpresa);

    QCheckBox* chkAlertaSintegra;
    QLineEdit* edtMesAno;
    QLineEdit* edtDia;
    QCheckBox* chkUsuarios;
    QListWidget* clbUsuarios;
    QPushButton* btnConfigurarEmail;
    QPushButton* btnInfoEmail;
    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnSair;
    QStatusBar* StatusBar;

    void Carregar(const QString& CodEmpresa);
    bool ValidaMesAno();
    bool ValidaDia();
    void btnOkClick();
    void btnLimparClick();
    void btnConfigurarEmailClick();
    void btnInfoEmailClick();

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void chkUsuariosClick();
    void usuarioMarcado(QListWidgetItem* Item);
    bool todosMarcados() const;
    QStringList marcados() const;

    QString codEmpresa_;
    std::unique_ptr<TConfiguraalertafiscal> configuracao_;
    QStringList usuariosAlertados_;
    std::optional<TConfigEmail> email_;
    bool atualizando_ = false;
    bool posicionado_ = false;
};
