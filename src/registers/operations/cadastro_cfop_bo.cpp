/*
 * Reads, checks and writes CFOP codes over one connection, with TCfopDao doing the table access.
 * The static helpers turn stored values into words and apply the rules that need no database,
 * while Existe and ValidaCfopEntrada go through Retorna. Grava and Exclui wrap the row change and
 * its integration journal in one ExecutarEmTransacao call, and Grava adds an audit entry when the
 * parameters ask for it. LinhasLista builds the printed rows from Lista, cutting its words out of
 * the same captions the screen groups use.
 */
#include "registers/operations/cadastro_cfop_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "model/impostos/codigos/cfop/cfop_dao.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/auditoria/log_bo.h"
#include "registers/operations/consultas_operacoes.h"

namespace {

constexpr int kAcaoLogInclusaoCfop = 0;
constexpr int kAcaoLogAlteracaoCfop = 2;

// A field of the listing: trimmed, cut to its width, padded on the right.
QString campoListaCfop(const QString& Texto, int Largura)
{
    // The cut comes before the padding, so a long text cannot push later columns to the right and
    // a short one still fills its width.
    return Texto.trimmed().left(Largura).leftJustified(Largura, QLatin1Char(' '));
}

// A group's caption from its fifth character on (past "&0 -").
QString legendaItemCfop(const QStringList& Itens, int Indice)
{
    // "&1 - Saida" loses its first four characters and then the blank, leaving "Saida". An index
    // outside the list gives an empty text, which prints as a blank column.
    return Indice >= 0 && Indice < Itens.size() ? Itens.at(Indice).mid(4).trimmed() : QString();
}

}  // namespace

QStringList TCadastroCfopBO::ItensEntradaSaida()
{
    // The position in the list is the value stored in the record (0 entry, 1 exit), and
    // legendaItemCfop cuts a fixed four-character prefix. New or reordered captions must keep
    // both.
    return {QStringLiteral("&0 - Entrada"), QStringLiteral("&1 - Saida")};
}

QStringList TCadastroCfopBO::ItensProcedencia()
{
    return {QStringLiteral("&A - Estadual"), QStringLiteral("&B - Interestadual"), QStringLiteral("&C - Exterior")};
}

QString TCadastroCfopBO::TextoEntradaSaida(int Valor)
{
    switch (Valor) {
    case 0:
        return QStringLiteral("Entrada");
    case 1:
        return QStringLiteral("Saída");
    default:
        return QStringLiteral("---");
    }
}

QString TCadastroCfopBO::TextoProcedencia(int Valor)
{
    switch (Valor) {
    case 0:
        return QStringLiteral("Estadual");
    case 1:
        return QStringLiteral("Interestadual");
    case 2:
        return QStringLiteral("Exterior");
    default:
        return QStringLiteral("---");
    }
}

bool TCadastroCfopBO::GeraReceberPorCfop()
{
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    // Parameters that could not be obtained count as "not by CFOP".
    return paranf && paranf->GetGerareceberbasecfop() == QLatin1String("S");
}

bool TCadastroCfopBO::AtualizaPrecoCusto()
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    return parafat && parafat->GetAtualizarpc() == QLatin1String("S");
}

QString TCadastroCfopBO::GeraReceber(bool Marcado, bool Mostrado)
{
    // "N" comes out only when the mark is on screen and unchecked. A hidden mark gives "S", so a
    // user who cannot see the option does not switch it off.
    return Marcado || !Mostrado ? QStringLiteral("S") : QStringLiteral("N");
}

std::unique_ptr<TColCfop> TCadastroCfopBO::Lista()
{
    return TCfopDao(conexao_).ListaPorCodigo();
}

std::unique_ptr<TCfop> TCadastroCfopBO::Retorna(const QString& Cfop)
{
    return TCfopDao(conexao_).RetornarCfop(Cfop);
}

bool TCadastroCfopBO::Existe(const QString& Cfop)
{
    return Retorna(Cfop) != nullptr;
}

bool TCadastroCfopBO::SoDigitos(const QString& Texto)
{
    // Without this test an empty text would pass, since the loop below would find nothing to
    // reject.
    if (Texto.isEmpty())
        return false;
    for (const QChar c : Texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString TCadastroCfopBO::ValidaEntradaSaida(const QString& Cfop, int EntradaSaida)
{
    // A blank code yields a null character, which neither digit list contains, so it is refused
    // for 0 and for 1. Any other EntradaSaida value passes unchecked.
    const QChar primeiro = Cfop.trimmed().isEmpty() ? QChar() : Cfop.trimmed().at(0);
    if (EntradaSaida == 0 && !QStringLiteral("123").contains(primeiro))
        return QStringLiteral("CFOP inválido. \rCFOP de entrada deve iniciar com 1,2 ou 3.");
    if (EntradaSaida == 1 && !QStringLiteral("567").contains(primeiro))
        return QStringLiteral("CFOP inválido. \rCFOP de saída  deve iniciar com 5,6 ou 7.");
    return {};
}

QString TCadastroCfopBO::ValidaCfopEntrada(const QString& Cfop)
{
    const QString codigo = Cfop.trimmed();
    if (!codigo.isEmpty() && !SoDigitos(codigo))
        return QStringLiteral("CFOP inválido.");
    // A blank code skips the lookup and ends in the "não cadastrado" refusal, not in the
    // "inválido" one. A registered exit code gets that same refusal, as its value is not 0.
    const auto entrada = codigo.isEmpty() ? nullptr : Retorna(codigo);
    if (!entrada || entrada->GetEntradasaida() != 0)
        return QStringLiteral("CFOP de entrada não cadastrado.");
    return {};
}

bool TCadastroCfopBO::EmUso(const QString& Cfop)
{
    return operacoes::TConsultasOperacoes(conexao_).CfopEmUso(Cfop);
}

void TCadastroCfopBO::Grava(const TCfop& Cfop, bool Inclusao)
{
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    const bool auditoria = paracad && paracad->GetUsarlog() == QLatin1String("S");
    const QString codigo = Cfop.GetCfop();
    conexao_->ExecutarEmTransacao([&] {
        TCfopDao dao(conexao_);
        if (Inclusao)
            dao.Inserir(Cfop);
        else
            dao.Alterar(Cfop);
        // The audit entry is written on the same connection, inside the transaction. Its text
        // tells only whether the code takes part in the cost price calculation; the other fields
        // are not described.
        if (auditoria)
            TLogBO::getInstancia()->RegistraLog(
                QStringLiteral("CFOP"), codigo,
                Cfop.GetNaocalcprecocustoentrada() == 1
                    ? QStringLiteral("Não calcula preço de custo do item na entrada de produtos")
                    : QStringLiteral("Calcula preço de custo do item na entrada de produtos"),
                Inclusao ? kAcaoLogInclusaoCfop : kAcaoLogAlteracaoCfop, conexao_);
        cadastroTabela::JornalDoCadastro(
            conexao_, QStringLiteral("CFOP"),
            TCondicaoSQL(QStringLiteral("CFOP = :CFOP"), {{QStringLiteral("CFOP"), codigo}}), QStringLiteral("CFOP"),
            codigo, Inclusao ? QStringLiteral("I") : QStringLiteral("A"));
    });
}

void TCadastroCfopBO::Exclui(const QString& Cfop)
{
    conexao_->ExecutarEmTransacao([&] {
        // The journal is called before the deletion, while the row its condition selects still
        // exists. Grava calls it after the write, when an inserted row is already there.
        cadastroTabela::JornalDoCadastro(
            conexao_, QStringLiteral("CFOP"),
            TCondicaoSQL(QStringLiteral("CFOP = :CFOP"), {{QStringLiteral("CFOP"), Cfop}}), QStringLiteral("CFOP"),
            Cfop, QStringLiteral("E"));
        TCfopDao(conexao_).Excluir(Cfop);
    });
}

int TCadastroCfopBO::LarguraLista(bool GeraReceber)
{
    return GeraReceber ? 85 : 72;
}

QString TCadastroCfopBO::CabecalhoLista(bool GeraReceber)
{
    return GeraReceber
               ? QStringLiteral("CFOP Descrição                                DAP Ent/Saí Procedência    Gera Receber")
               : QStringLiteral("CFOP Descrição                                DAP Ent/Saí Procedência");
}

QStringList TCadastroCfopBO::LinhasLista(bool GeraReceber)
{
    QStringList linhas;
    const auto lista = Lista();
    for (const TCfop* c : lista->Itens()) {
        // The words come from the screen captions, not from TextoEntradaSaida, so an exit prints
        // as "Saida" without the accent and an unknown value prints blanks instead of "---".
        QString linha = campoListaCfop(c->GetCfop(), 4) + QLatin1Char(' ') + campoListaCfop(c->GetDescricao(), 40)
                        + QLatin1Char(' ') + campoListaCfop(c->GetCoddapi(), 3) + QLatin1Char(' ')
                        + campoListaCfop(legendaItemCfop(ItensEntradaSaida(), c->GetEntradasaida()), 8)
                        + QLatin1Char(' ')
                        + campoListaCfop(legendaItemCfop(ItensProcedencia(), c->GetProcedencia()), 14);
        if (GeraReceber)
            linha += c->GetGerarecebercfop().trimmed() == QLatin1String("S") ? QStringLiteral("      S")
                                                                              : QStringLiteral("      N");
        linhas << linha;
    }
    return linhas;
}
