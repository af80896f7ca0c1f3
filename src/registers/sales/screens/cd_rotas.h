#pragma once

#include "core/screens/cadastro_classico.h"

#include <QString>
#include <memory>

class QLabel;
class QPlainTextEdit;
class TCustomConnection;
class TNumEdit;
class TRota;

// "Cadastro de Rotas": the delivery or visiting circuits customers and
// sellers are assigned to, by a five-digit code the screen gives (the one
// after the highest when the route is saved). A route carries its name, the
// localities it covers written out as free text, how many localities and
// customers it has, how often it runs and its freight value; the customers
// of one route, or of every route at once, are counted from the customer
// register. A route that customers or sellers name is never deleted. With
// the integration on, every change writes its journal row in the same
// transaction. Mode "P" is a route shown for browsing after Consulta or the
// search grid.
class TFCdRotas : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TFCdRotas(QWidget* Pai = nullptr);
    ~TFCdRotas() override;

    QLineEdit* CodRota;
    QLineEdit* NomeRota;
    QPlainTextEdit* Composicao;
    QLabel* Dica;
    QLineEdit* NLocalidades;
    QLineEdit* NClientes;
    QLineEdit* Periodicidade;
    TNumEdit* Frete;
    QPushButton* BtContaClientes;
    QPushButton* BtContaTodosClientes;

    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool TeclaEnter(int& Tecla) override;

    // The checks of the fields, each false after its message.
    bool NomeRotaExit2();
    bool ComposicaoExit2();
    bool NlocalidadesExit2();
    bool FreteExit2();
    bool NClientesExit2();
    // Deletes the route shown after its checks and the user's yes; true
    // when it went.
    bool PExclui();
    void BtContaClientesClick();
    void BtContaTodosClientesClick();

    // The listing's lines of a composition: each of its lines wrapped at
    // Largura columns, breaking at blanks, tabs and hyphens, a piece still
    // longer cut every Largura characters; trailing blanks of the whole
    // removed first.
    static QStringList LinhasComposicao(const QString& Texto, int Largura);

protected:
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao) override;
    QString CodigoCompleto(const QString& Digitado) const override;
    TProximoCodigo CodigoProposto() override;
    void AbreAlteracao() override;
    bool ExcluiExibido() override { return PExclui(); }
    void ExibeConsulta() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TCustomConnection* banco() const;
    bool vazioAvisa();
    // The two count buttons: the single route's, and every route's.
    void botoesContagem(bool Unica, bool Todas);
    bool recusa(QWidget* Campo, const QString& Texto);

    std::unique_ptr<TRota> rota_;
};
