#pragma once

#include "model/produto/tabelas/screens/cadastro_simples.h"

class QProgressBar;

// The stock locals register ("Cadastro de Local de Produtos"), used where
// stock is kept by local: the code is the next free eight-digit number,
// worked out again when the local is saved; every write runs in one
// transaction of the main connection with its integration row. A local
// whose products had stock movements is never deleted; deleting one takes
// it off the products that name it.
class TCdLocalProd : public TCadastroSimples {
    Q_OBJECT
public:
    explicit TCdLocalProd(QWidget* Pai = nullptr);
    ~TCdLocalProd() override;

    QLineEdit* CodLocal;
    QLineEdit* Descricao;
    QProgressBar* Gauge;

    // Whether the list is printing (Esc then stops it).
    bool Imprimindo() const { return imprimindo_; }
    // The code the next local gets.
    QString ProximoCodigo();

    void PMostraDados() override;
    void PGravaDados() override;
    bool PExclui(bool DaGrade) override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool PodeFechar(int& Tecla) override;

protected:
    QStringList Codigos() override;
    QStringList TitulosPesquisa() const override;
    QList<QStringList> LinhasPesquisa() override;
    QString NormalizaCodigo(const QString& Digitado, bool& Valido) override;
    void IniciaInclusao() override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    bool imprimindo_ = false;
    bool interromper_ = false;
};
