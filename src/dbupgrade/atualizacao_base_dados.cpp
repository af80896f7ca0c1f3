/*
 * Brings an existing Firebird database up to the schema the program carries. PAtualizaBaseDados
 * runs the stages in a fixed order: domains, missing tables, the dictionary's fields, keys and
 * indexes, the objects and rows of the SQL files, and last the one-row parameter tables. The
 * stages look at what the database already has before they change it, so the whole run can be
 * repeated; EXECUTE BLOCK statements are the exception and run at each upgrade. A failure is
 * reported and the run goes on, and the schema's script mark is recorded only when no report was
 * left standing. The stages share the schema, loaded on first use, and two maps on generators and
 * table keys that serve the SQL files.
 */
#include "dbupgrade/atualizacao_base_dados.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/info_maquina.h"
#include "dbupgrade/dicionario_dados.h"
#include "dbupgrade/utils_atualiza_bd_internos.h"
#include "platform/pasta_programa.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The dictionary's list of a table's keys of one kind, joined with ",".
template <typename Item>
QString juntar(int Quantidade, Item item)
{
    QStringList partes;
    for (int i = 0; i < Quantidade; ++i)
        partes << item(i);
    return partes.join(QLatin1Char(','));
}

// The key name the pass uses: the one the table already has, else the
// standard prefix + the table name; the standard name in any letter case is
// written in upper case.
QString nomeChave(const QString& atual, const QString& prefixo, const QString& tabela)
{
    const QString padrao = (prefixo + tabela).toUpper();
    const QString nome = atual.trimmed();
    if (nome.isEmpty() || nome.compare(padrao, Qt::CaseInsensitive) == 0)
        return padrao;
    return nome;
}

// Removes the extracted file however the pass ends.
struct RemoverAoSair {
    QString caminho;
    ~RemoverAoSair()
    {
        // Write permission is given back first because Windows refuses to delete a read-only file.
        if (QFile::exists(caminho)) {
            QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(caminho);
        }
    }
};

const auto kSemCaixa = QRegularExpression::CaseInsensitiveOption;
// The dot has to match line breaks as well, so that a VALUES list written over several lines is
// captured whole.
const auto kLinhas = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// A list of the SQL files ("A, 'x,y', F(1, 2)"): its items, split at the
// commas outside quotes and parentheses, trimmed.
QStringList itensLista(const QString& lista)
{
    QStringList itens;
    QString atual;
    // A doubled quote inside a literal flips this twice and leaves it as it was, so 'a''b,c'
    // remains one item.
    bool aspas = false;
    int nivel = 0;
    for (const QChar c : lista) {
        if (c == QLatin1Char('\''))
            aspas = !aspas;
        else if (!aspas && c == QLatin1Char('('))
            ++nivel;
        else if (!aspas && c == QLatin1Char(')'))
            --nivel;
        if (c == QLatin1Char(',') && !aspas && nivel == 0) {
            itens << atual.trimmed();
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last item has no comma behind it. An empty list therefore gives one empty item rather
    // than none, which is why atualizarLinha tests the text of the key and not the size of its
    // list.
    itens << atual.trimmed();
    return itens;
}

QStringList maiusculas(const QStringList& nomes)
{
    QStringList r;
    for (const QString& n : nomes)
        r << n.trimmed().toUpper();
    return r;
}

// The text of a procedure or trigger as the engine keeps it: what follows
// the header's AS (a trigger's source starts with the AS), with its white
// space reduced, so that a text written again compares equal.
QString corpoRotina(const QString& texto)
{
    // Only AS as a whole word counts, so CAST in a text is passed over. A text without any AS is
    // compared whole.
    static const QRegularExpression as(QStringLiteral("\\bAS\\b"), kSemCaixa);
    const QRegularExpressionMatch m = as.match(texto);
    const QString corpo = m.hasMatch() ? texto.mid(m.capturedEnd()) : texto;
    return corpo.simplified();
}

}  // namespace

void TAtualizacaoBaseDados::DefinirEsquema(const EsquemaBanco& Esquema)
{
    esquema_ = Esquema;
    // Kept separately as well because PExtraiDicionario writes its file from dicionario_, not from
    // the schema.
    dicionario_ = Esquema.dicionario;
}

const EsquemaBanco& TAtualizacaoBaseDados::esquema()
{
    // The program's own schema is loaded at the first call and kept. A dictionary that was already
    // set takes the place of the one in it at that moment.
    if (!esquema_) {
        esquema_ = EsquemaBanco::doPrograma();
        if (!dicionario_.isEmpty())
            esquema_->dicionario = dicionario_;
    }
    return *esquema_;
}

void TAtualizacaoBaseDados::PAtualizaBaseDados()
{
    // Whether any stage reported: the dictionary pass clears the error flag
    // between its repetitions, so the flag alone does not tell.
    int erros = 0;
    // The caller's handler is copied before it is replaced. If the wrapper called FOnErro itself,
    // it would call itself without end.
    const TEventoErro informar = FOnErro;
    FOnErro = [&erros, informar](const QString& Titulo, const QString& Detalhe) {
        ++erros;
        if (informar)
            informar(Titulo, Detalhe);
    };
    // The wrapper holds a reference to the local counter, so it must not outlive this method. The
    // destructor puts the caller's handler back even when an exception leaves.
    struct Restaurar {
        TEventoErro& destino;
        TEventoErro valor;
        ~Restaurar() { destino = valor; }
    } restaurar{FOnErro, informar};

    // Turns an exception of one stage into a report, so that the stages after it still run.
    auto etapa = [this](const QString& Rotulo, const std::function<void()>& Trabalho) {
        try {
            Trabalho();
        } catch (const std::exception& e) {
            FRegistraErro(Rotulo, QStringLiteral("Exceção: ") + MensagemDe(e));
        }
    };

    PMarcaAtualizacaoEmAndamento(false);
    // Domains come before the tables because a table's columns can be declared with them.
    etapa(QStringLiteral("Estrutura Dominios"), [this] { PAtualizaDominios(); });
    etapa(QStringLiteral("Estrutura Tabelas"), [this] { PCriaTabelasFaltantes(); });
    // The pass repeats while it reports errors, three passes at most; each
    // pass redoes only what is still missing or different.
    for (int passe = 1;; ++passe) {
        // antes holds the reports of the domain and table stages, which stay counted. With 2 from
        // those and 3 from the first pass, erros drops from 5 back to 2 before the second pass; if
        // the third pass also reports, its count stays.
        int antes = erros;
        etapa(QStringLiteral("Validação Estrutura"), [this] { PAtualizaEstruturaDicionario(); });
        if (erros == antes || passe == 3)
            break;
        PLimpaErro();
        // Only the last pass's reports count for the outcome.
        erros = antes;
    }
    // The files' triggers, indexes and rows name tables and columns, so they wait until the
    // dictionary passes have made them.
    etapa(QStringLiteral("Objetos do Esquema"), [this] { PAtualizaObjetosEsquema(); });
    etapa(QStringLiteral("Parâmetros do Esquema"), [this] { PAtualizaLinhasParametros(); });
    // The mark is taken off after a run with errors too; the outcome is told by FErroRegistrado
    // and by the script mark below.
    PMarcaAtualizacaoEmAndamento(true);
    // The outcome, read through FHouveErro as the pass's is.
    FErroRegistrado = erros > 0;
    // Recorded only after a run that ended without reports, and only if FScriptPendente says this
    // mark is still due.
    if (erros == 0) {
        etapa(QStringLiteral("Grava Script. REGISTRO:") + esquema().marca(), [this] {
            const QString marca = esquema().marca();
            if (FScriptPendente(marca))
                PGravaScript(marca, true);
        });
    }
}

void TAtualizacaoBaseDados::PMarcaAtualizacaoEmAndamento(bool Concluida)
{
    // Nothing thrown here reaches the caller: a database that cannot take the mark, for instance
    // because PARADIV is still to be created, is upgraded all the same. Both rows share one
    // transaction, so they are written together or not at all.
    try {
        PIniciaTransacao(1);
        const struct {
            const char* chave;
            const char* tipo;
            const char* coluna;
            QVariant valor;
        } marcas[] = {
            {"ATUALIZANDO_BD", "I", "CAMPOINTEGER", Concluida ? 0 : 1},
            {"MAQUINA_ATLZ_BD", "S", "CAMPOSTRING",
             Concluida ? QString() : TInfoMaquina::get()->NomeComputador().left(15)},
        };
        // A column name cannot be a bound parameter, so it goes into the text while the values are
        // bound. MATCHING makes the closing call overwrite the two rows of the opening one: 1 and
        // the computer name become 0 and an empty text.
        for (const auto& m : marcas) {
            TSQLQuery q(FConexao);
            q.SQL() << QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, %1) VALUES (:PID, :PTIPO, "
                                      ":PVALOR) MATCHING (ID_DESCRICAO)")
                           .arg(QLatin1String(m.coluna));
            q.ParamByName(QStringLiteral("PID")).SetAsString(QLatin1String(m.chave));
            q.ParamByName(QStringLiteral("PTIPO")).SetAsString(QLatin1String(m.tipo));
            // Assigned as a QVariant because one row carries an integer and the other a text.
            q.ParamByName(QStringLiteral("PVALOR")).Value = m.valor;
            q.ExecSQL();
        }
        PConfirmaTransacao(1);
    } catch (...) {
        // The rollback can fail as well, for example when the transaction never started, and that
        // must not get out either.
        try {
            PCancelaTransacao(1);
        } catch (...) {
        }
    }
}

void TAtualizacaoBaseDados::PAtualizaDominios()
{
    static const QRegularExpression dominio(QStringLiteral("^CREATE\\s+DOMAIN\\s+(\\w+)\\s"), kSemCaixa);
    PInformaProgresso(QStringLiteral("Validando Domínios"), 0);
    for (const QString& comando : ComandosDoArquivoSql(QString::fromUtf8(esquema().dominios))) {
        // Statements other than CREATE DOMAIN are passed over, and for a domain only its presence
        // is asked; the definition of an existing one is not compared.
        const QRegularExpressionMatch m = dominio.match(comando);
        if (!m.hasMatch() || FVerificaExistencia(m.captured(1), QString(), verificacao::Dominio))
            continue;
        PInformaProgresso(QStringLiteral("Criando Domínio ") + m.captured(1), 1);
        try {
            fbExecutaSQL(comando, QStringLiteral("Estrutura Dominios"));
        } catch (const std::exception&) {
            // Reported; the next domain is tried all the same.
        }
    }
}

void TAtualizacaoBaseDados::PCriaTabelasFaltantes()
{
    for (const auto& tabela : ComandosCriacaoTabelas(esquema().dicionario)) {
        if (FVerificaExistencia(QString(), tabela.first, verificacao::Tabela))
            continue;
        PInformaProgresso(QStringLiteral("Criando Tabela ") + tabela.first, 0);
        try {
            // The try surrounds the whole loop: if one command of a table fails, the rest of that
            // table's commands are skipped and the next table follows.
            for (const QString& comando : tabela.second)
                fbExecutaSQL(comando, QStringLiteral("Estrutura Tabela TAB:") + tabela.first);
        } catch (const std::exception&) {
            // Reported; the dictionary pass makes what is still missing.
        }
    }
}

void TAtualizacaoBaseDados::PAtualizaObjetosEsquema()
{
    // What numbers what: "NEW.<column> = GEN_ID(<generator>, ...)" in a
    // trigger "FOR <table>".
    static const QRegularExpression gatilhoTabela(QStringLiteral("^CREATE\\s+OR\\s+ALTER\\s+TRIGGER\\s+\\w+\\s+FOR\\s+(\\w+)"),
                                                  kSemCaixa);
    static const QRegularExpression numeracao(
        QStringLiteral("NEW\\.(\\w+)\\s*=\\s*GEN_ID\\s*\\(\\s*(\\w+)\\s*,"), kSemCaixa);
    // A generator the program draws from itself says what it numbers on the
    // line above it: "-- numbers <table>.<column>".
    static const QRegularExpression declarada(
        QStringLiteral("^--\\s*numbers\\s+(\\w+)\\.(\\w+)\\s*\\n\\s*CREATE\\s+(?:SEQUENCE|GENERATOR)\\s+(\\w+)"),
        kSemCaixa | QRegularExpression::MultilineOption);
    numeracoes_.clear();
    chavesTabelas_.clear();
    // The files are read twice. This first round only gathers which column each generator numbers,
    // because a CREATE SEQUENCE may stand before the trigger that draws from it, and
    // ajustarGeradorNovo needs the answer when the generator is made.
    for (const auto& arquivo : esquema().arquivos) {
        const QString texto = QString::fromUtf8(arquivo.second).remove(QLatin1Char('\r'));
        // The declaration is a comment line above the statement, so it is looked for in the raw
        // text. "-- numbers PEDIDO.NUMERO" above "CREATE SEQUENCE GEN_PEDIDO" stores GEN_PEDIDO
        // with the pair PEDIDO, NUMERO.
        for (auto it = declarada.globalMatch(texto); it.hasNext();) {
            const QRegularExpressionMatch d = it.next();
            numeracoes_.insert(d.captured(3).toUpper(), {d.captured(1).toUpper(), d.captured(2).toUpper()});
        }
        for (const QString& comando : ComandosDoArquivoSql(QString::fromUtf8(arquivo.second))) {
            const QRegularExpressionMatch t = gatilhoTabela.match(comando);
            if (!t.hasMatch())
                continue;
            for (auto it = numeracao.globalMatch(comando); it.hasNext();) {
                const QRegularExpressionMatch n = it.next();
                // In a trigger FOR CLIENTE, "NEW.ID = GEN_ID(GEN_CLIENTE, 1)" stores GEN_CLIENTE
                // with the pair CLIENTE, ID. The upper case is what the later lookup by name
                // relies on.
                numeracoes_.insert(n.captured(2).toUpper(), {t.captured(1).toUpper(), n.captured(1).toUpper()});
            }
        }
    }
    for (const auto& arquivo : esquema().arquivos) {
        PInformaProgresso(QStringLiteral("Validando Objetos: ") + arquivo.first, 0);
        for (const QString& comando : ComandosDoArquivoSql(QString::fromUtf8(arquivo.second)))
            atualizarObjeto(comando);
    }
}

void TAtualizacaoBaseDados::atualizarObjeto(const QString& Comando)
{
    // The closing $ admits the bare form alone; a generator with further clauses matches none of
    // the patterns and ends in the report at the bottom.
    static const QRegularExpression gerador(QStringLiteral("^CREATE\\s+(?:SEQUENCE|GENERATOR)\\s+(\\w+)\\s*$"), kSemCaixa);
    static const QRegularExpression excecao(QStringLiteral("^CREATE\\s+EXCEPTION\\s+(\\w+)\\s"), kSemCaixa);
    static const QRegularExpression indice(
        QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\\s+)?INDEX\\s+(\\w+)\\s+ON\\s+(\\w+)"),
        kSemCaixa);
    static const QRegularExpression rotina(QStringLiteral("^CREATE\\s+OR\\s+ALTER\\s+(PROCEDURE|TRIGGER)\\s+(\\w+)\\s"),
                                           kSemCaixa);
    // The column list stops at its first closing parenthesis, while the values run greedily to the
    // last one, so a function call among the values stays whole.
    static const QRegularExpression insercao(
        QStringLiteral("^INSERT\\s+INTO\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\((.*)\\)\\s*$"), kLinhas);
    static const QRegularExpression bloco(QStringLiteral("^EXECUTE\\s+BLOCK\\b"), kSemCaixa);
    static const QRegularExpression atualizacao(
        QStringLiteral("^UPDATE\\s+OR\\s+INSERT\\s+INTO\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*VALUES\\s*\\((.*)\\)\\s*"
                       "MATCHING\\s*\\(([^)]*)\\)\\s*$"),
        kLinhas);

    QRegularExpressionMatch m;
    try {
        if ((m = gerador.match(Comando)).hasMatch()) {
            const QString nome = m.captured(1);
            // An existing generator is left with its current value; setting it back would hand out
            // numbers already in use.
            if (FVerificaExistencia(nome, QString(), verificacao::Generator))
                return;
            fbAtualizaGenerator(nome, 0);
            ajustarGeradorNovo(nome);
        } else if ((m = excecao.match(Comando)).hasMatch()) {
            const QString nome = m.captured(1);
            if (FVerificaExistencia(nome, QString(), verificacao::Excecao))
                return;
            PInformaProgresso(QStringLiteral("Criando Exceção ") + nome, 1);
            fbExecutaSQL(Comando, QStringLiteral("Objeto Exceção: ") + nome, false);
        } else if ((m = indice.match(Comando)).hasMatch()) {
            const QString nome = m.captured(1);
            if (FVerificaExistencia(nome, m.captured(2), verificacao::Indice))
                return;
            PInformaProgresso(QStringLiteral("Criando Indice ") + nome, 1);
            fbExecutaSQL(Comando, QStringLiteral("Objeto Indice: ") + nome);
        } else if ((m = rotina.match(Comando)).hasMatch()) {
            // The type is put in upper case because atualizarRotina compares it exactly with
            // "PROCEDURE".
            atualizarRotina(m.captured(1).toUpper(), m.captured(2), Comando);
        } else if ((m = atualizacao.match(Comando)).hasMatch()) {
            atualizarLinha(m.captured(1), m.captured(2), m.captured(3), m.captured(4), Comando);
        } else if ((m = insercao.match(Comando)).hasMatch()) {
            // A plain INSERT names no key, so the empty text tells atualizarLinha to find one in
            // the dictionary.
            atualizarLinha(m.captured(1), m.captured(2), m.captured(3), QString(), Comando);
        } else if (bloco.match(Comando).hasMatch()) {
            // A block of the files is written to find for itself what is
            // left to do, so it runs at every upgrade.
            PInformaProgresso(QStringLiteral("Executando Bloco"), 1);
            fbExecutaSQL(Comando, QStringLiteral("Objeto Bloco: ") + Comando.simplified().left(60), false);
        } else {
            // What the run cannot tell whether the database has is not run
            // again over it.
            FRegistraErro(QStringLiteral("Objetos do Esquema"),
                          QStringLiteral("Exceção: comando sem verificação para um banco de dados existente: ")
                              + Comando.section(QLatin1Char('\n'), 0, 0));
        }
    } catch (const std::exception&) {
        // Reported where it failed; the next statement runs all the same.
    }
}

void TAtualizacaoBaseDados::ajustarGeradorNovo(const QString& Gerador)
{
    const auto it = numeracoes_.constFind(Gerador.toUpper());
    // A generator with no known column, or whose column the database does not have, stays at its
    // starting 0.
    if (it == numeracoes_.constEnd() || !FVerificaExistencia(it->second, it->first, verificacao::Campo))
        return;
    TSQLQuery q(FConexao);
    q.SQL() << QStringLiteral("SELECT MAX(%1) FROM %2").arg(it->second, it->first);
    q.Open();
    bool numero = false;
    // The maximum is read as text so that a character key works too: "000123" gives 123. On an
    // empty table MAX is NULL, which does not read as a number, and the generator is left alone.
    const qint64 maior = q.Eof() ? 0 : q.Fields(0).AsString().toLongLong(&numero);
    q.Close();
    if (numero && maior > 0)
        fbAjustaValorGenerator(Gerador, maior);
}

void TAtualizacaoBaseDados::atualizarRotina(const QString& Tipo, const QString& Nome, const QString& Comando)
{
    const bool procedure = Tipo == QLatin1String("PROCEDURE");
    bool existe = false;
    QString fonte;
    {
        TSQLQuery q(FConexao);
        q.SQL() << (procedure ? QStringLiteral("SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE "
                                               "RDB$PROCEDURE_NAME = :NOME")
                              : QStringLiteral("SELECT RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE "
                                               "RDB$TRIGGER_NAME = :NOME"));
        // Firebird keeps unquoted names in upper case, so the name is searched that way whatever
        // its case in the file.
        q.ParamByName(QStringLiteral("NOME")).SetAsString(Nome.toUpper());
        q.Open();
        existe = !q.Eof();
        if (existe)
            fonte = q.Fields(0).AsString();
        q.Close();
    }
    // A trigger's source starts with its AS; a procedure's follows it.
    if (existe && corpoRotina(procedure ? QStringLiteral("AS ") + fonte : fonte) == corpoRotina(Comando))
        return;
    const QString rotulo = (procedure ? QStringLiteral("Objeto Procedure: ") : QStringLiteral("Objeto Trigger: ")) + Nome;
    // mid(7) cuts "Objeto " off the label, so the user reads "Alterando Procedure: X".
    PInformaProgresso((existe ? QStringLiteral("Alterando ") : QStringLiteral("Criando ")) + rotulo.mid(7), 1);
    fbExecutaSQL(Comando, rotulo, false);
}

void TAtualizacaoBaseDados::atualizarLinha(const QString& Tabela, const QString& Colunas, const QString& Valores,
                                           const QString& Chave, const QString& Comando)
{
    const QStringList colunas = maiusculas(itensLista(Colunas));
    const QStringList valores = itensLista(Valores);
    // Columns and values are paired by position alone, so lists of different length would compare
    // a column with another column's value.
    if (colunas.size() != valores.size())
        throw Exception(QStringLiteral("Colunas e valores não correspondem: ") + Comando.left(200));
    // The key that tells whether the row is there.
    QStringList chave = maiusculas(itensLista(Chave));
    // Without MATCHING the primary key is used if the statement lists all its columns, else the
    // first unique key on the same condition, else all the listed columns. A row whose ID is left
    // to a trigger is thus looked for by its unique key or by its whole contents.
    if (Chave.trimmed().isEmpty()) {
        // Kept for the rows that follow, since loading the dictionary for each INSERT would repeat
        // the same work; PAtualizaObjetosEsquema empties the map at the start of its run.
        if (chavesTabelas_.isEmpty()) {
            // The dictionary's keys, read once for all the rows.
            const TXMLTabelasType tabelas = CarregarDicionarioDeDados(esquema().dicionario).Tabelas();
            for (int i = 0; i < tabelas.Count(); ++i) {
                const TXMLTabelaType t = tabelas.Tabela(i);
                QStringList pk;
                for (int c = 0; c < t.PK().Count(); ++c)
                    pk << t.PK().Campo(c).Nome().toUpper();
                const QStringList unq = t.UNQS().Count() > 0
                                            ? maiusculas(t.UNQS().UNQ(0).Campos().split(QLatin1Char(',')))
                                            : QStringList();
                chavesTabelas_.insert(t.Nome().toUpper(), {pk, unq});
            }
        }
        const auto chaves = chavesTabelas_.value(Tabela.toUpper());
        auto contidas = [&colunas](const QStringList& k) {
            // The test for an empty key is needed because all_of is true on an empty range; such a
            // key would be chosen and leave the WHERE without a condition.
            return !k.isEmpty() && std::all_of(k.begin(), k.end(), [&](const QString& c) { return colunas.contains(c); });
        };
        chave = contidas(chaves.first) ? chaves.first : contidas(chaves.second) ? chaves.second : colunas;
    }
    // The values are the file's own literals, compared as they are written.
    QStringList condicoes;
    for (const QString& coluna : chave) {
        const int i = colunas.indexOf(coluna);
        if (i < 0)
            throw Exception(QStringLiteral("Chave fora das colunas: ") + Comando.left(200));
        // In SQL "= NULL" is never true, so a NULL key value needs IS NULL; otherwise the row
        // would not be found and would be inserted again at each upgrade.
        condicoes << (valores[i].compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0
                          ? QStringLiteral("%1 IS NULL").arg(atualiza_bd::Ident(coluna))
                          : QStringLiteral("%1 = %2").arg(atualiza_bd::Ident(coluna), valores[i]));
    }
    TSQLQuery q(FConexao);
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(atualiza_bd::Ident(Tabela), condicoes.join(QStringLiteral(" AND ")));
    q.Open();
    const bool existe = !q.Eof() && q.Fields(0).AsInteger() > 0;
    q.Close();
    // A row that is there is left as it stands, even for UPDATE OR INSERT, so values changed since
    // its insertion survive the upgrade.
    if (existe)
        return;
    PInformaProgresso(QStringLiteral("Inserindo Registro na Tabela ") + Tabela, 1);
    fbExecutaSQL(Comando, QStringLiteral("Objeto Registro: ") + Tabela, false);
}

void TAtualizacaoBaseDados::PAtualizaLinhasParametros()
{
    PInformaProgresso(QStringLiteral("Validando Parâmetros"), 0);
    for (const QString& tabela : TabelasDeParametrosDeUmaLinha(esquema().dicionario)) {
        if (!FVerificaExistencia(QString(), tabela, verificacao::Tabela))
            continue;
        TSQLQuery q(FConexao);
        q.SQL() << QStringLiteral("SELECT COUNT(*) FROM ") + tabela;
        q.Open();
        // Only a count of exactly 0 leads to an insertion; no answer at all is treated like a
        // table that has its row.
        const bool vazia = !q.Eof() && q.Fields(0).AsInteger() == 0;
        q.Close();
        if (!vazia)
            continue;
        TSQLQuery obrigatorios(FConexao);
        obrigatorios.SQL() << SqlObrigatoriosSemPadrao();
        obrigatorios.ParamByName(QStringLiteral("TABELA")).SetAsString(tabela.toUpper());
        obrigatorios.Open();
        // DEFAULT VALUES would leave a required column without a default as NULL and the insertion
        // would fail, so such a table is passed over.
        const bool semPadrao = !obrigatorios.Eof() && obrigatorios.Fields(0).AsInteger() > 0;
        obrigatorios.Close();
        if (semPadrao)
            continue;
        // Only the insertion is guarded here. An exception from the queries above leaves the
        // method and is reported by the stage wrapper in PAtualizaBaseDados, and the remaining
        // tables are then not visited.
        try {
            fbExecutaSQL(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabela),
                         QStringLiteral("Parâmetros do Esquema TAB:") + tabela);
        } catch (const std::exception&) {
            // Reported; the next table is tried all the same.
        }
    }
}

QString TAtualizacaoBaseDados::ArquivoDicionario()
{
    return plataforma::pastaPrograma() + QStringLiteral("METADATA.XML");
}

void TAtualizacaoBaseDados::PExtraiDicionario()
{
    const QString caminho = ArquivoDicionario();
    // A file left by an earlier run may be read-only, which would stop the new one from being
    // written over it.
    if (QFile::exists(caminho)) {
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(caminho);
    }
    // A dictionary set by the caller has priority over the one built into the program's resources.
    QByteArray conteudo = dicionario_;
    if (conteudo.isEmpty()) {
        QFile recurso(QStringLiteral(":/schema/METADATA.XML"));
        if (!recurso.open(QIODevice::ReadOnly))
            return;
        conteudo = recurso.readAll();
    }
    // The file object is local, so it is flushed and closed on return, before
    // PAtualizaEstruturaDicionario loads the file by its path.
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::WriteOnly))
        arquivo.write(conteudo);
}

void TAtualizacaoBaseDados::PAtualizaEstruturaDicionario()
{
    // The file is written anew for each pass, because the guard below deletes it when the pass
    // ends.
    PExtraiDicionario();
    const QString caminho = ArquivoDicionario();
    if (!QFile::exists(caminho))
        return;
    RemoverAoSair remover{caminho};

    try {
        const TXMLDicionarioDeDadosType raiz = LoadDicionarioDeDados(caminho);
        if (!raiz.Existe())
            return;
        const TXMLTabelasType tabelas = raiz.Tabelas();
        for (int i = 0; i < tabelas.Count(); ++i) {
            const TXMLTabelaType tabela = tabelas.Tabela(i);
            const QString T = tabela.Nome();

            // The table's current key names are asked only for the kinds of
            // key the dictionary gives it.
            const TXMLPKType pk = tabela.PK();
            // K is the joined list of the key's columns, such as "CODIGO,FILIAL", and Q joins the
            // columns of all the unique keys. Empty means that the dictionary gives the table no
            // key of that kind.
            const QString K = juntar(pk.Count(), [&](int c) { return pk.Campo(c).Nome(); });
            const TXMLUNQSType unqs = tabela.UNQS();
            const QString Q = juntar(unqs.Count(), [&](int c) { return unqs.UNQ(c).Campos(); });
            // The table's questions share one read transaction; each change
            // is still committed on its own.
            LeituraCompartilhada leitura(*this);
            // An empty P or U means the database has no such key yet; its fields are then not
            // protected below and can still be brought into shape before the key is made.
            const QString P = K.isEmpty() ? QString() : FRetornaNomePK(T).trimmed();
            const QString U = Q.isEmpty() ? QString() : FRetornaNomeUnique(T).trimmed();

            PInformaProgresso(QStringLiteral("Validando Estrutura: ") + T, 0);

            const TXMLCamposType campos = tabela.Campos();
            for (int c = 0; c < campos.Count(); ++c) {
                leitura.Retomar();
                const TXMLCampoType campo = campos.Campo(c);
                const QString F = campo.Nome();
                // A field of a key the table already has keeps its type, NULL
                // flag and default: changing them would need the key dropped.
                // The test is a plain substring one on the joined list.
                // The catalogue is asked only for names in a key list.
                const bool protegido = ((!K.isEmpty() && K.contains(F) && !P.isEmpty()) ||
                                        (!Q.isEmpty() && Q.contains(F) && !U.isEmpty())) &&
                                       FVerificaExistencia(F, T, verificacao::Campo);
                if (protegido) {
                    // For a protected field only the description is brought up to date.
                    VerificaDescricaoCampo(F, T, campo.Descricao());
                } else {
                    fbAtualizaEstruturaCampoPadrao(
                        T, F, campo.Dominio(),
                        campo.Obrigatorio() == QLatin1String("S") ? QStringLiteral("NOT NULL") : QString(),
                        campo.Valor_Defaut(), tabela.Descricao(), campo.Descricao());
                }
            }

            // Keys follow the field loop because they can only be made on columns that exist.
            if (!K.isEmpty())
                fbAtualizaConstraint(QStringLiteral("PK"), nomeChave(P, QStringLiteral("PK_"), T), K, T, QString(),
                                     QString(), true);
            for (int c = 0; c < unqs.Count(); ++c)
                fbAtualizaConstraint(QStringLiteral("UNQ"), nomeChave(U, QStringLiteral("UNQ_"), T),
                                     unqs.UNQ(c).Campos(), T, QString(), QString(), true);
            // A foreign key needs a primary or unique key on the table it points to. If that table
            // stands further down the dictionary, its key may still be lacking in this pass, and
            // the repetition in PAtualizaBaseDados gives it another try.
            const TXMLFKSType fks = tabela.FKS();
            for (int c = 0; c < fks.Count(); ++c) {
                const TXMLFKType fk = fks.FK(c);
                fbAtualizaConstraint(QStringLiteral("FK"), fk.Nome(), fk.Campos(), T, fk.FKCampos(), fk.Tabela(), true);
            }
            const TXMLIndicesType indices = tabela.Indices();
            for (int c = 0; c < indices.Count(); ++c) {
                const TXMLIndiceType indice = indices.Indice(c);
                fbAtualizaEstruturaIndex(indice.Nome(), T, indice.Campos(), false, false);
            }
        }
    } catch (const std::exception& e) {
        // An exception that gets this far ends the pass, leaving the remaining tables unvisited.
        // The report raises the error count, which is what makes PAtualizaBaseDados start another
        // pass.
        FRegistraErro(QStringLiteral("Validação Estrutura"),
                      QStringLiteral("Falha na validação: ") + MensagemDe(e));
    }
}
