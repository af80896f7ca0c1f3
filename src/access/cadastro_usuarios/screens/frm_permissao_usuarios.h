#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;
class TSelecaoUsuariosFrame;

// "Permissão de usuários": one CADUSUA flag column for every active user,
// with "Todos" checking or unchecking them all.
class TfrmPermissaoUsuarios : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString CampoCadUsua MEMBER CampoCadUsua)
    Q_PROPERTY(QString TituloGroupBox MEMBER TituloGroupBox)
    Q_PROPERTY(bool ExibirBtnInfo MEMBER ExibirBtnInfo)
public:
    explicit TfrmPermissaoUsuarios(QWidget* Pai = nullptr);

    QString CampoCadUsua;
    QString TituloGroupBox;
    bool ExibirBtnInfo = false;

    TSelecaoUsuariosFrame* Frame() const { return frame_; }

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void todosClick();
    TSelecaoUsuariosFrame* frame_;
    QCheckBox* todos_;
    QPushButton* info_;
};
