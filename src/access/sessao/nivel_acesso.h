#pragma once

#include <QMetaType>
#include <QString>

// The access level of the logged user on one screen: 0 no access, 1 consult,
// 2 also include and alter, 3 also delete. NomeForm is the screen's key, as
// the menu item's hint or the form's name gives it.
class TNivelAcesso {
    Q_GADGET
    Q_PROPERTY(int Nivel READ GetNivel WRITE SetNivel)
    Q_PROPERTY(QString NomeForm READ GetNomeForm WRITE SetNomeForm)
public:
    TNivelAcesso() = default;
    TNivelAcesso(const QString& NomeForm, int Nivel) : nivel_(Nivel), nomeForm_(NomeForm) {}

    int GetNivel() const { return nivel_; }
    void SetNivel(int Valor) { nivel_ = Valor; }
    const QString& GetNomeForm() const { return nomeForm_; }
    void SetNomeForm(const QString& Valor) { nomeForm_ = Valor; }

private:
    int nivel_ = 0;
    QString nomeForm_;
};
