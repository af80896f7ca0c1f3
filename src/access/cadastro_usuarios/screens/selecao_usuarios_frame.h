#pragma once

#include <QGroupBox>
#include <QString>
#include <memory>

class QListWidget;
class TColCadusua;

// One CADUSUA flag column for every active user: a check list of the user
// names, checked where the user's flag is set.
class TSelecaoUsuariosFrame : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(bool MarcarTodos READ GetMarcarTodos WRITE SetMarcarTodos)
public:
    explicit TSelecaoUsuariosFrame(QWidget* Pai = nullptr);
    ~TSelecaoUsuariosFrame() override;

    // Loads the active users with their value of the column (a property of
    // the user model, any case).
    void PCarregar(const QString& Coluna);
    // Writes every loaded user's check mark into the column (1 or 0).
    bool FGravar();

    bool GetMarcarTodos() const;
    void SetMarcarTodos(bool Valor);
    QListWidget* Lista() const { return lista_; }

signals:
    // A user's mark changed by the user.
    void marcaMudou(bool Marcado);

private:
    QListWidget* lista_;
    QString coluna_;
    std::unique_ptr<TColCadusua> usuarios_;
};
