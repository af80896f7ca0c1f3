/*
 * Applies the rules for editing invoice label layouts and moves them between TEtiquetaNF and the
 * database. The print list is edited in memory as "TABLE.COLUMN" entries, turned into a SELECT by
 * MontaComando when saved, and recovered from that stored text by CamposDoComando when loaded.
 * Entries pass through a check against Tabelas and the database catalogue on both paths.
 * TConsultasEtiquetaNF does the catalogue reads and the trial run, and TConfigetiquetaDao the row
 * access, both on conexao_. Writes run inside ExecutarEmTransacao.
 */
#include "invoicing/entrydialogs/printing/configuracao_etiqueta_nf_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/entrydialogs/printing/configetiqueta_dao.h"
#include "invoicing/entrydialogs/printing/consultas_etiqueta_nf.h"

#include <QRegularExpression>

namespace {

// The warning in AdicionaCampo spells out the number 50, so the two have to change together.
constexpr int kMaximoCampos = 50;

}  // namespace

TConfiguracaoEtiquetaNFBO::TConfiguracaoEtiquetaNFBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

// The list of tables a label may read, matched exactly and in upper case. It is built on the first
// call and lives until the program ends, so the returned reference stays valid. A table added here
// also needs its join in TConsultasEtiquetaNF::MontaComando.
const QStringList& TConfiguracaoEtiquetaNFBO::Tabelas()
{
    static const QStringList tabelas = {QStringLiteral("NFSAIDC"), QStringLiteral("TRANSPT"),
                                        QStringLiteral("CLIENTE"), QStringLiteral("CIDADES"),
                                        QStringLiteral("FILIAIS")};
    return tabelas;
}

QStringList TConfiguracaoEtiquetaNFBO::ColunasDaTabela(const QString& Tabela) const
{
    // Names outside the list are answered before any query is made.
    if (!Tabelas().contains(Tabela))
        return {};
    return TConsultasEtiquetaNF(conexao_).ColunasDaTabela(Tabela);
}

bool TConfiguracaoEtiquetaNFBO::CampoNumerico(const QString& Campo) const
{
    const QString tabela = Campo.section(QLatin1Char('.'), 0, 0).trimmed();
    // Takes everything after the first dot: "CLIENTE.CODCIDADE" gives CLIENTE and CODCIDADE. An
    // entry without a dot gives an empty column and is answered false without a query.
    const QString coluna = Campo.section(QLatin1Char('.'), 1).trimmed();
    return Tabelas().contains(tabela) && !coluna.isEmpty() &&
           TConsultasEtiquetaNF(conexao_).ColunaNumerica(tabela, coluna);
}

bool TConfiguracaoEtiquetaNFBO::colunaValida(const QString& Tabela, const QString& Coluna) const
{
    // The match is case-sensitive, and each call reads the table's columns from the catalogue
    // again.
    return ColunasDaTabela(Tabela).contains(Coluna);
}

bool TConfiguracaoEtiquetaNFBO::AdicionaCampo(QStringList& Lista, const QString& Tabela, const QString& Coluna) const
{
    if (Coluna.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Selecione um item para incluí-lo na etiqueta!"));
        return false;
    }
    // Tested before adding, so a list of 49 still takes one more and a list of 50 is refused.
    if (Lista.size() >= kMaximoCampos) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é possível informar mais de 50 campos para a etiqueta!"));
        return false;
    }
    // An unknown table or column is refused without a message, unlike the two cases above.
    // Repeated fields are not checked for, so the same column can be listed twice.
    if (!colunaValida(Tabela, Coluna))
        return false;
    Lista << Tabela + QLatin1Char('.') + Coluna;
    return true;
}

bool TConfiguracaoEtiquetaNFBO::RemoveCampo(QStringList& Lista, int Indice) const
{
    if (Indice < 0 || Indice >= Lista.size()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Selecione um item para excluí-lo da etiqueta!"));
        return false;
    }
    Lista.removeAt(Indice);
    return true;
}

bool TConfiguracaoEtiquetaNFBO::MoveCampo(QStringList& Lista, int Indice, int Passo) const
{
    if (Indice < 0 || Indice >= Lista.size()) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Você tem de selecionar um item para poder modificar a ordem dos campos na etiqueta!"));
        return false;
    }
    // Passo is signed: in a list of three, index 2 with -1 goes to 1, while index 2 with +1 would
    // land on 3 and is refused. Running off either end shows no message.
    const int destino = Indice + Passo;
    if (Lista.size() < 2 || destino < 0 || destino >= Lista.size())
        return false;
    Lista.move(Indice, destino);
    return true;
}

QString TConfiguracaoEtiquetaNFBO::MontaComando(const QStringList& Campos)
{
    return TConsultasEtiquetaNF::MontaComando(Campos);
}

QStringList TConfiguracaoEtiquetaNFBO::CamposDoComando(const QString& Comando) const
{
    // Relies on the shape that MontaComando writes: " Select " takes 8 characters and the fields
    // run up to "From". For " Select NFSAIDC.CODTRANSPT From NFSAIDC ", "From" is at 27, so 19
    // characters are taken from position 8; the blank at the end is trimmed later. If neither
    // spelling is found, the length of -1 takes the rest of the text, and camposValidos drops what
    // is not a known column.
    qsizetype fim = Comando.indexOf(QLatin1String("From"));
    if (fim < 0)
        fim = Comando.indexOf(QLatin1String("FROM"));
    const QString lista = Comando.mid(8, fim < 0 ? -1 : fim - 8);
    return camposValidos(lista.split(QLatin1Char(',')));
}

QStringList TConfiguracaoEtiquetaNFBO::camposValidos(const QStringList& Entradas) const
{
    QStringList campos;
    for (QString parte : Entradas) {
        // Works on a copy of the entry. Closing parentheses are removed so that a name followed by
        // one can still match; the order of the surviving entries is kept.
        parte = parte.remove(QLatin1Char(')')).trimmed();
        const QString tabela = parte.section(QLatin1Char('.'), 0, 0);
        const QString coluna = parte.section(QLatin1Char('.'), 1);
        if (Tabelas().contains(tabela) && colunaValida(tabela, coluna))
            campos << tabela + QLatin1Char('.') + coluna;
    }
    return campos;
}

QString TConfiguracaoEtiquetaNFBO::ProximoCodigo() const
{
    // An empty table gives empty text, which toInt turns into 0, so the first code is "001"; a
    // highest code of "007" gives "008".
    const int maior = TConfigetiquetaDao(conexao_).MaiorCodigo().toInt();
    return QString::number(maior + 1).rightJustified(3, QLatin1Char('0'));
}

std::optional<TEtiquetaNF> TConfiguracaoEtiquetaNFBO::Carrega(const QString& Codigo) const
{
    // Stored codes are zero-padded, so "7" has to become "007" to match. Exclui pads in the same
    // way.
    const QString codigo = Codigo.trimmed().rightJustified(3, QLatin1Char('0'));
    TSQLQuery q(conexao_);
    TConfigetiquetaDao(conexao_).AbreEtiqueta(q, codigo);
    if (q.IsEmpty())
        return std::nullopt;
    TEtiquetaNF e;
    e.CodEtiq = codigo;
    e.Nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    // The field list has no column of its own: it is rebuilt from the command, so a column since
    // removed from the catalogue disappears from the layout on loading.
    e.Campos = CamposDoComando(q.FieldByName(QStringLiteral("COMANDO")).AsString());
    e.MargemLateral = q.FieldByName(QStringLiteral("MARGEMLATERAL")).AsFloat();
    e.MargemSuperior = q.FieldByName(QStringLiteral("MARGEMSUPERIOR")).AsFloat();
    e.Largura = q.FieldByName(QStringLiteral("LARGURA")).AsFloat();
    e.Altura = q.FieldByName(QStringLiteral("ALTURA")).AsFloat();
    e.Linha = q.FieldByName(QStringLiteral("LINHA")).AsInteger();
    e.Coluna = q.FieldByName(QStringLiteral("COLUNA")).AsInteger();
    e.Mascara = q.FieldByName(QStringLiteral("MASCARA")).AsString();
    e.Fonte = q.FieldByName(QStringLiteral("FONTE")).AsInteger();
    e.TamanhoTexto = q.FieldByName(QStringLiteral("TAMANHOTEXTO")).AsInteger();
    e.LarguraCodBarra = q.FieldByName(QStringLiteral("LARGURACODBARRA")).AsFloat();
    e.AlturaCodBarra = q.FieldByName(QStringLiteral("ALTURACODBARRA")).AsFloat();
    e.UsaCodBarra = q.FieldByName(QStringLiteral("USACODBARRA")).AsString() == QLatin1String("S");
    e.CampoUsaCodBarra = q.FieldByName(QStringLiteral("CAMPOUSACODBARRA")).AsInteger();
    e.UsaRotulo = q.FieldByName(QStringLiteral("USAROTULO")).AsString() == QLatin1String("S");
    e.Rotulo = q.FieldByName(QStringLiteral("ROTULO")).AsString();
    e.Modelo = q.FieldByName(QStringLiteral("MODELO")).AsInteger();
    return e;
}

bool TConfiguracaoEtiquetaNFBO::Grava(TEtiquetaNF& Etiqueta, bool Nova)
{
    // Changes the caller's list even if the save is refused further on. It comes first so that the
    // empty-list test and the command both see only valid entries.
    Etiqueta.Campos = camposValidos(Etiqueta.Campos);
    if (Etiqueta.Campos.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existe nenhum campo selecionado para a etiqueta!"));
        return false;
    }
    if (Nova && Etiqueta.Nome.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nome da etiqueta não pode ficar em branco!"));
        return false;
    }
    const QString comando = MontaComando(Etiqueta.Campos);
    try {
        TConsultasEtiquetaNF(conexao_).TestaComando(comando);
    } catch (const std::exception&) {
        // A layout whose command does not run would print nothing: it is
        // not kept.
        TMessageUtil::MostrarAlerta(QStringLiteral("Os campos selecionados não geram um comando correto.\rVerifique e "
                                                   "tente novamente!"));
        return false;
    }
    try {
        // The next code is read in the same transaction as the insert that uses it. It is assigned
        // through the reference, so the caller finds the new code in Etiqueta. The name is stored
        // in upper case, but Etiqueta.Nome keeps its own spelling.
        conexao_->ExecutarEmTransacao([&] {
            if (Nova)
                Etiqueta.CodEtiq = ProximoCodigo();
            TConfigetiquetaDao etiquetas(conexao_);
            if (Nova)
                etiquetas.Inclui(Etiqueta.CodEtiq, Etiqueta.Nome.toUpper(), comando, Etiqueta);
            else
                etiquetas.Altera(Etiqueta.CodEtiq, Etiqueta.Nome.toUpper(), comando, Etiqueta);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção: Ocorreu um erro ao fazer a inclusão da etiqueta : \r") +
                                    MensagemDe(e));
        return false;
    }
    return true;
}

bool TConfiguracaoEtiquetaNFBO::Exclui(const QString& Codigo)
{
    // Declining the question gives false, the same answer as a failed delete, though without a
    // warning.
    if (!TMessageUtil::Perguntar(QStringLiteral("Deseja excluir o registro?")))
        return false;
    try {
        conexao_->ExecutarEmTransacao([&] {
            TConfigetiquetaDao(conexao_).Exclui(Codigo.trimmed().rightJustified(3, QLatin1Char('0')));
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção: Ocorreu um erro ao tentar apagar o registro : \r") +
                                    MensagemDe(e));
        return false;
    }
    return true;
}

void TConfiguracaoEtiquetaNFBO::GravaParametros(const TEtiquetaNF& Etiqueta)
{
    // Nothing is caught here, so unlike in Grava and Exclui a database error reaches the caller.
    // CodEtiq is used as it stands, so it must already be in its padded form.
    conexao_->ExecutarEmTransacao([&] {
        TConfigetiquetaDao(conexao_).AtualizaParametros(Etiqueta.CodEtiq, Etiqueta);
    });
}
