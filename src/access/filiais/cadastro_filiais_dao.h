#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

class TCustomConnection;

// The branch register's own reads and writes of FILIAIS and the few tables
// it looks up, on the connection given (not owned; the main window's
// DbMovanta). Statements run in the connection's running transaction when
// there is one. Column names come only from the register's own column map;
// a column this database lacks is left out of a write (the newer columns are
// optional), and values always go in as parameters.
class TCadastroFiliaisDao {
public:
    explicit TCadastroFiliaisDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The columns a branch's save writes, in order; a null QVariant stores NULL.
    using Colunas = QList<QPair<QString, QVariant>>;

    // Every branch code, in key order.
    QStringList Codigos();
    bool Existe(const QString& CodEmpresa);
    // The branch's row, column names in upper case; empty when it does not exist.
    QVariantMap Le(const QString& CodEmpresa);
    // The branches as the search grid lists them, in name order (with the
    // code to break ties): CODEMPRESA, NOMEEMPRESA, CGC, INSCEST.
    QList<QVariantMap> ListaPorNome();
    // Every branch in key order with the columns of the list report.
    QList<QVariantMap> ListaRelatorio();

    void Inclui(const QString& CodEmpresa, const Colunas& Valores);
    void Altera(const QString& CodEmpresa, const Colunas& Valores);
    void Exclui(const QString& CodEmpresa);
    // Whether the database has that FILIAIS column.
    bool TemColuna(const QString& Coluna);

    // Look-ups of the field checks.
    bool EstadosVazio();
    bool EstadoExiste(const QString& Estado);
    // The name of the city of that code in that state; nothing when the
    // state has no such city.
    std::optional<QString> Cidade(const QString& CodCidade, const QString& Estado);
    // The cities of the state, code and name, by name.
    QList<QPair<QString, QString>> CidadesDoEstado(const QString& Estado);
    // Whether the branch already has accounts in its chart (CONTACT).
    bool TemContas(const QString& CodEmpresa);
    // The last start-of-balance month of the branch ("YYYYMM"); empty when none.
    QString InicioSaldo(const QString& CodEmpresa);
    // The periodic XML mailer's marks of the branch: the one of a send in
    // progress (trimmed; empty without a row), its write, and the day and
    // user of the last send.
    QString EnvioXmlEmProcessamento(const QString& CodEmpresa);
    void GravaEnvioXmlEmProcessamento(const QString& CodEmpresa, const QString& Valor);
    void RegistraDisparoEnvioXml(const QString& CodEmpresa, const QDate& Dia, const QString& Usuario);
    // REGIMETRIBUTARIO and EXCESSO_SUBLIMITE_REC_BRUTA of the branch; left as
    // given without a row.
    void RegimeTributario(const QString& CodEmpresa, QString& Regime, int& Excesso);
    // Whether the branch lacks its city's name, and the name taken from its
    // city code.
    bool SemNomeCidade(const QString& CodEmpresa);
    void GravaNomeCidade(const QString& CodEmpresa);
    // The branch's principal CNAE (CODCNAE); an empty code empties it.
    void GravaCnae(const QString& CodEmpresa, const QString& CodCnae);

    // The branch's default observation and additional data of a new
    // invoice; both empty when the branch does not exist.
    QPair<QString, QString> ObservacaoPadrao(const QString& CodEmpresa);
    void AtualizaObservacaoPadrao(const QString& CodEmpresa, const QString& Observacao, const QString& DadosAdic);

    // The branch logo of the printouts (LOGOFILIAL), used by the customer
    // register's optical print: its bytes, empty when it has none; and its
    // replacement.
    QByteArray LogoFilial(const QString& CodEmpresa);
    void GravaLogoFilial(const QString& CodEmpresa, const QByteArray& Imagem);

private:
    TCustomConnection* conexao_;
};
