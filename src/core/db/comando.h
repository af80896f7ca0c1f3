#pragma once

#include "core/db/posse.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <memory>
#include <vector>

namespace db {

class Anexo;
class Status;
class Transacao;

// What a column or parameter holds, as the program reads it.
enum class TipoCampo {
    Desconhecido,
    Texto,      // CHAR, VARCHAR: QString
    Inteiro,    // SMALLINT, INTEGER without scale: int
    Inteiro64,  // BIGINT without scale: qint64
    Numerico,   // FLOAT, DOUBLE and every scaled NUMERIC/DECIMAL of dialect 1: double
    DataHora,   // dialect-1 DATE and TIMESTAMP: QDateTime
    Data,       // DATE of dialect 3: QDate
    Hora,       // TIME: QTime
    Memo,       // text blob: QString
    Binario,    // other blobs: QByteArray
    Booleano,
};

struct Coluna {
    QString nome;      // the alias, as FieldByName finds it
    QString tabela;    // relation the column comes from, when there is one
    QString campo;     // the column's own name in that relation
    TipoCampo tipo = TipoCampo::Desconhecido;
    unsigned tipoSql = 0;
    int escala = 0;
    unsigned tamanho = 0;  // bytes of the value in the message
    int subtipo = 0;
    unsigned charset = 0;
    unsigned deslocamento = 0;
    unsigned deslocamentoNulo = 0;
};

// A prepared statement with named parameters. The text is prepared once and
// kept while it does not change, so running the same statement again with
// new values costs only the execution. A SELECT opens a cursor read with
// proximo(); EXECUTE PROCEDURE leaves its output row as the current row.
class Comando {
public:
    explicit Comando(Anexo& anexo, QString sql = {});
    ~Comando();
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    void definirSql(const QString& sql);
    const QString& sql() const { return sql_; }
    Anexo* anexo() const { return anexo_; }
    // Distinct parameter names in order of first appearance, upper-cased.
    const QStringList& nomesParametros() const { return nomesDistintos_; }
    bool temParametro(const QString& nome) const;

    // A value for every marker that came from this name; a null QVariant
    // binds NULL. Unknown names raise EDatabaseError.
    void definir(const QString& nome, const QVariant& valor);
    void definirPosicao(int posicao, const QVariant& valor);
    // As definir, for the name at `indice` of nomesParametros(): the query
    // sets every parameter on every run and needs no search by name.
    void definirDistinto(int indice, const QVariant& valor);
    void limparParametros();

    // Prepares when needed, binds the values and runs the statement in the
    // transaction. Any cursor left open by an earlier run is closed first.
    void executar(Transacao& transacao);
    // How many statements this process has run so far: a benchmark counts a
    // routine's round trips with it.
    static quint64 executados();
    // How many statements this process has prepared so far.
    static quint64 preparados();
    // A benchmark's tally of the statements run, by SQL text: each run is
    // counted under its text while a tally is set (none: nothing counted).
    static void definirContagem(QHash<QString, quint64>* Contagem);
    // Next row of the cursor; false at the end, when the cursor is closed.
    bool proximo();
    void fechar();
    bool cursorAberto() const { return rs_ || !pendentes_.empty(); }
    bool ehSelect() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int linhasAfetadas();

    int colunas() const { return static_cast<int>(colunas_.size()); }
    const Coluna& coluna(int i) const { return colunas_[static_cast<size_t>(i)]; }
    // Case-insensitive; -1 when there is no such column.
    int indiceColuna(const QString& nome) const;
    // The current row's value; a null QVariant of the column's type for NULL.
    const QVariant& valor(int i) const { return linha_[static_cast<size_t>(i)]; }
    const std::vector<QVariant>& linha() const { return linha_; }
    // Hands the current row over to the caller, who keeps it: the next row
    // is read into a new one.
    std::vector<QVariant> tomarLinha() { return std::move(linha_); }
    // A row handed over earlier and no longer needed: the next row is read
    // into its storage.
    void devolverLinha(std::vector<QVariant>&& Linha)
    {
        if (linha_.empty())
            linha_ = std::move(Linha);
    }
    // Tells one preparation of this statement from any other, of this or
    // any statement: the columns stay as they are while it is the same.
    quint64 preparacao() const { return preparacao_; }

    // Called by the transaction before it ends: reads the rest of the cursor
    // into memory and closes it.
    void soltarCursor();
    // Called by the attachment before it detaches.
    void invalidar();

private:
    // An input parameter as the server described it, or as it is sent.
    struct Envio {
        unsigned tipo;
        unsigned tamanho;
        int escala;
        int subtipo;
        unsigned charset;
        QByteArray bytes;
    };

    void preparar(Transacao& transacao);
    void descreverEntrada(Status& st);
    void descreverSaida(Status& st);
    void liberarPreparacao();
    // The values of a run go to the server in three steps: what each value
    // is sent as, the message of that shape (built again only when the shape
    // changes) and the values written into it.
    void montarEntrada(Transacao& transacao);
    void escolherEnvio(unsigned i, Envio& e) const;
    void montarMensagemEntrada();
    void escreverEntrada(Transacao& transacao);
    void lerLinha(const unsigned char* buffer, std::vector<QVariant>& destino);
    void fecharCursorServidor();
    // The status of the calls made on every run, kept for the command's life
    // and cleared before each use.
    Status& estado();

    Anexo* anexo_;
    QString sql_;
    bool preparado_ = false;
    quint64 preparacao_ = 0;
    QStringList nomesMarcadores_;
    QStringList nomesDistintos_;
    // The markers of each distinct name, as a chain: the first one, then
    // each marker's next of the same name (-1 ends it).
    std::vector<int> primeiroMarcador_;
    std::vector<int> proximoMarcador_;
    std::vector<QVariant> valores_;        // one per marker

    Posse<Firebird::IStatement> stmt_;
    Posse<Firebird::IResultSet> rs_;
    Transacao* transacaoCursor_ = nullptr;  // where the open cursor and its blobs live
    unsigned tipoComando_ = 0;

    Posse<Firebird::IMessageMetadata> entradaDescrita_;
    Posse<Firebird::IMessageMetadata> entrada_;  // as sent, built from the values' kinds
    std::vector<unsigned> assinaturaEntrada_;
    std::vector<unsigned char> bufferEntrada_;
    // Read once per preparation and once per message shape, not on every run.
    std::vector<Envio> descritos_;                              // type, size, ... as described
    std::vector<std::pair<unsigned, unsigned>> posicoesEntrada_;  // value and null offsets in entrada_
    std::vector<Envio> envios_;                                 // scratch of montarEntrada
    std::vector<unsigned> assinatura_;                          // scratch of montarEntrada
    std::unique_ptr<Status> estado_;

    Posse<Firebird::IMessageMetadata> saida_;
    std::vector<unsigned char> bufferSaida_;
    std::vector<Coluna> colunas_;
    QHash<QString, int> indicePorNome_;
    std::vector<QVariant> linha_;
    std::deque<std::vector<QVariant>> pendentes_;
    int afetadas_ = 0;
};

}  // namespace db
