/*
 * Holds the rules of sale types and their storage. The functions of tipoVenda work on plain
 * values: they translate between radio group items and stored price modes and check the
 * percentages. TCadastroTipoVendaBO reads and writes through DAOs built for each call on the
 * caller's connection. Deactivating a type runs through VinculosDesativacao, which finds the
 * links, TiposOferecidos, which lists the targets, and Grava, which moves the links according to
 * the TReligacao it is given.
 */
#include "registers/sales/cadastro_tipo_venda_bo.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "invoicing/issuing/money/prazostipovenda_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/produto/precos/precosespeciais_dao.h"
#include "params/parametros_bo.h"
#include "registers/sales/consultas_registros.h"

#include <algorithm>

namespace tipoVenda {

namespace {
// USARPRECO of each item of the radio group, in order.
constexpr int kUsarPreco[] = {1, 2, 3, 5, 6, 7, 4, 8};
}  // namespace

const QStringList& ModosPreco()
{
    // The captions share their positions with kUsarPreco and with kItemNenhum and kItemCalculado,
    // so a reordering has to be made in all of them together.
    static const QStringList modos{QStringLiteral("Preço 1"), QStringLiteral("Preço 2"),   QStringLiteral("Preço 3"),
                                   QStringLiteral("Preço 4"), QStringLiteral("Custo"),     QStringLiteral("Preço Médio"),
                                   QStringLiteral("Nenhum"),  QStringLiteral("Calculado")};
    return modos;
}

int UsarPrecoDoItem(int Item)
{
    // An item outside 0 to 7, such as the -1 of an empty selection, is stored as "Nenhum", value
    // 4. Within the range, item 3 gives 5 and item 6 gives 4.
    return Item >= 0 && Item < 8 ? kUsarPreco[Item] : kUsarPreco[kItemNenhum];
}

int ItemDoUsarPreco(int UsarPreco)
{
    const auto* i = std::find(std::begin(kUsarPreco), std::end(kUsarPreco), UsarPreco);
    // The distance from the start of the table is the item: the stored value 5 is found at index
    // 3, the caption "Preço 4".
    return i == std::end(kUsarPreco) ? -1 : static_cast<int>(i - std::begin(kUsarPreco));
}

QString TipoPreco(int UsarPreco)
{
    // An unknown value gives -1, which must be caught before at(), since that requires a valid
    // index.
    const int item = ItemDoUsarPreco(UsarPreco);
    return item < 0 ? QString() : ModosPreco().at(item);
}

QString MesesNoIntervalo(const QString& Texto)
{
    bool inteiro = false;
    const qlonglong meses = Texto.trimmed().toLongLong(&inteiro);
    if (!inteiro || meses < 0)
        return QStringLiteral("0");
    if (meses > 9999)
        return QStringLiteral("9999");
    // Written back from the number, so spaces and leading zeros go: " 007 " becomes "7".
    return QString::number(meses);
}

QStringList EntradasDaLista(const QString& Lista)
{
    // Splitting an empty string would give one empty entry, hence the test. Empty parts between
    // commas are kept: "a,,b" gives three entries.
    return Lista.isEmpty() ? QStringList() : Lista.split(QLatin1Char(','));
}

bool SemLucroCalculado(int Item, const std::array<double, 4>& Lucros)
{
    // Only exact zeros count as not given, so a single nonzero percentage makes this false.
    return Item == kItemCalculado && std::all_of(Lucros.begin(), Lucros.end(), [](double v) { return v == 0; });
}

bool DescontoAcimaDoLucro(int Item, const std::array<double, 4>& Lucros, double Desconto)
{
    if (Item != kItemCalculado || Desconto <= 0)
        return false;
    // Zero stands for "no profit found yet", which works because only positive profits are taken
    // in the loop.
    double menor = 0;
    for (double v : Lucros)
        if (v > 0 && (menor == 0 || v < menor))
            menor = v;
    // With profits 10, 0, 5 and 8 the smallest is 5: a discount of 6 is above it, one of 5 is not.
    // With no positive profit the answer is false, and SemLucroCalculado covers the case where all
    // are zero.
    return menor > 0 && Desconto > menor;
}

}  // namespace tipoVenda

TCadastroTipoVendaBO::TCadastroTipoVendaBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

QStringList TCadastroTipoVendaBO::Codigos()
{
    return TTipovendaDao(conexao_).Codigos();
}

TProximoCodigo TCadastroTipoVendaBO::ProximoCodigo()
{
    return TProximoCodigo::DoMaior(TTipovendaDao(conexao_).MaiorCodigo(), 4);
}

std::vector<std::unique_ptr<TTipovenda>> TCadastroTipoVendaBO::Lista()
{
    return TTipovendaDao(conexao_).Lista();
}

std::unique_ptr<TTipovenda> TCadastroTipoVendaBO::Retorna(const QString& Codigo)
{
    return TTipovendaDao(conexao_).RetornaTipovenda(Codigo);
}

QString TCadastroTipoVendaBO::CodigoCompleto(const QString& Digitado)
{
    return FStrZero(Digitado, 4);
}

TCodigoCadastro TCadastroTipoVendaBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    const TCodigoCadastro forma = TCodigoCadastro::ConfereNumero(
        Digitado, CodigoCompleto(Digitado), QStringLiteral("Código do tipo de venda não pode ficar em branco."),
        QStringLiteral("Código inválido."));
    // An inclusion ends with the check of the form, without reading the database.
    if (!forma.Aceito() || Inclusao)
        return forma;
    // The key of the database refuses a code taken; only the other
    // operations want one that is there.
    return TCodigoCadastro::Confere(false, Retorna(CodigoCompleto(Digitado)) != nullptr, QString(),
                                    QStringLiteral("Código não cadastrado."));
}

bool TCadastroTipoVendaBO::UsaBrinde()
{
    // The presence of the column decides, not the value stored in it.
    return TParametrosBO::getInstancia()->ParatlmTemColuna(QStringLiteral("CONTROLEENTREGAFUTURA"));
}

bool TCadastroTipoVendaBO::TemVendedor()
{
    return conexao_->ColunasDaTabela(QStringLiteral("TIPOVENDA")).contains(QStringLiteral("CODVENDEDOR"));
}

QList<TCadastroTipoVendaBO::TPrazo> TCadastroTipoVendaBO::Prazos(bool SomenteAtivos)
{
    QList<TPrazo> r;
    for (const auto& p : TCondpagDaoImpl(conexao_).PrazosComSituacao())
        if (!SomenteAtivos || !p.Desativado)
            r.append({p.CodPrazo.trimmed(), p.Descricao.trimmed()});
    return r;
}

QStringList TCadastroTipoVendaBO::PrazosDoTipo(const QString& Codigo)
{
    QStringList r;
    for (const QString& p : TPrazostipovendaDao(conexao_).PrazosDoTipoVenda(Codigo))
        r << p.trimmed();
    return r;
}

QList<QPair<QString, QString>> TCadastroTipoVendaBO::Vendedores()
{
    return TVendedorDaoImpl(conexao_).ListaPorNome();
}

std::optional<QString> TCadastroTipoVendaBO::NomeVendedor(const QString& Codigo)
{
    const QVariant nome = TVendedorDaoImpl(conexao_).NomeVendedor(Codigo);
    // An invalid QVariant means no such seller, which differs from a seller whose name is empty:
    // that one gives an empty string.
    if (!nome.isValid())
        return std::nullopt;
    return nome.toString().trimmed();
}

TCadastroTipoVendaBO::TVinculos TCadastroTipoVendaBO::VinculosDesativacao(const QString& Codigo, const QDateTime& Dia)
{
    try {
        TConsultasRegistros consultas(conexao_);
        TVinculos v;
        v.Clientes = consultas.ClientesComTipoVenda(Codigo) > 0;
        v.Precos = consultas.PrecosEspeciaisVigentes(Codigo, Dia) > 0;
        return v;
    } catch (const std::exception& e) {
        // Replaces the failure with one that has a heading for the user, keeping the cause after
        // the line break.
        throw Exception(QStringLiteral("Houve um erro ao consultar os clientes.\r") + MensagemDe(e));
    }
}

QList<QPair<QString, QString>> TCadastroTipoVendaBO::TiposOferecidos(const QString& Codigo)
{
    QList<QPair<QString, QString>> r;
    // Only the listed code is trimmed, so Codigo must arrive trimmed; with padding it would match
    // nothing and the type would be offered as its own replacement.
    for (const auto& [codigo, descricao] : TTipovendaDao(conexao_).ListaPorDescricao(true))
        if (codigo.trimmed() != Codigo)
            r.append({codigo.trimmed(), descricao.trimmed()});
    return r;
}

QString TCadastroTipoVendaBO::Grava(const TTipovenda& Tipo, bool Inclusao, const QStringList& Prazos,
                                    const TReligacao* Religacao)
{
    // Holds the code of an alteration from the start; an inclusion replaces it inside the
    // transaction, and the lambda writes to it by reference.
    QString codigo = Tipo.GetCodtvenda();
    // The type, its terms and the moves of its links are kept together or
    // not at all.
    conexao_->ExecutarEmTransacao([&] {
        TTipovendaDao tipos(conexao_);
        if (Inclusao) {
            const TProximoCodigo proximo = ProximoCodigo();
            // Throwing inside the lambda abandons the save before anything is written.
            if (!proximo.Proposto())
                throw Exception(proximo.Aviso);
            codigo = proximo.Codigo;
            // Tipo is const, so the code goes into a copy; whatever code the caller put in Tipo is
            // ignored on an inclusion.
            TTipovenda novo = Tipo;
            novo.SetCodtvenda(codigo);
            tipos.Inserir(novo);
        } else if (tipos.Alterar(Tipo) == 0)
            return;  // the type is gone: nothing to alter
        // Reached only when the type's row was written. An alteration that found no row has
        // already left the lambda, so no terms are stored for a missing type, though Grava still
        // returns the code.
        TPrazostipovendaDao prazos(conexao_);
        // The terms are replaced, not compared: going from A and B to B and C removes both old
        // rows and inserts B and C. An empty list leaves the type with no terms.
        prazos.ExcluirDoTipoVenda(codigo);
        for (const QString& p : Prazos)
            prazos.Inserir(codigo, p);
        // Ends only the lambda, not Grava; the type and terms written so far are kept.
        if (Inclusao || !Religacao)
            return;
        // Each kind of link moves only if its flag in Vinculos is set, so the flags must come
        // filled in by the caller.
        if (Religacao->Vinculos.Clientes) {
            try {
                TClienteDao(conexao_).TrocaTipoVenda(codigo, Religacao->ParaClientes);
            } catch (const std::exception& e) {
                // The exception has to leave the lambda for the whole save to be undone; the catch
                // only adds the heading.
                throw Exception(QStringLiteral("Houve um erro ao atualizar os clientes.\r") + MensagemDe(e));
            }
        }
        if (Religacao->Vinculos.Precos) {
            try {
                // Dia limits the move to the prices valid on that date, so it should be the date
                // given to VinculosDesativacao.
                TPrecosespeciaisDao(conexao_).TrocaTipoVenda(codigo, Religacao->ParaPrecos, Religacao->Dia);
            } catch (const std::exception& e) {
                throw Exception(QStringLiteral("Houve um erro ao atualizar os preços especiais.\r") + MensagemDe(e));
            }
        }
    });
    return codigo;
}

QString TCadastroTipoVendaBO::UsoQueImpedeExclusao(const QString& Codigo)
{
    static const QString obs = QStringLiteral("OBS: Listagem limitada a 10 registros por vez.");
    TConsultasRegistros consultas(conexao_);
    const auto lista = [](const QString& Lista) { return tipoVenda::EntradasDaLista(Lista).join(QLatin1Char('\n')); };
    // Each query answers a comma-separated text, empty when nothing uses the type. The first kind
    // found returns its warning at once, so a type with both customers and invoices shows only the
    // customers.
    QString uso = consultas.ClientesDoTipoVenda(Codigo);
    if (!uso.isEmpty())
        return QStringLiteral("O \"Tipo de Venda\" não pode ser excluído porque está vinculado ao(s) cliente(s) "
                              "abaixo:\n\n")
               + lista(uso) + QStringLiteral("\n") + obs;
    uso = consultas.NotasDoTipoVenda(Codigo);
    if (!uso.isEmpty())
        return QStringLiteral("O \"Tipo de Venda\" não pode ser excluído porque está vinculado a(s) Nota(s) de "
                              "Saída(s) abaixo:\n\n")
               + lista(uso) + QStringLiteral("\n") + obs;
    uso = consultas.PedidosDoTipoVenda(Codigo);
    if (!uso.isEmpty())
        return QStringLiteral("O \"Tipo de Venda\" não pode ser excluído porque está vinculado ao(s) PDV(s) "
                              "abaixo:\n\n")
               + lista(uso) + QStringLiteral("\n\n") + obs;
    // This usage is only counted, so its warning carries neither a list nor the note on the limit.
    if (consultas.FaixasDescontoProgressivo(Codigo) > 0)
        return QStringLiteral("O \"Tipo de Venda\" não pode ser excluído porque possui faixas de Desconto "
                              "Progressivo.");
    return QString();
}

void TCadastroTipoVendaBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // Deletes without testing the usage; a caller that wants the warning must call
        // UsoQueImpedeExclusao first.
        TTipovendaDao(conexao_).Excluir(Codigo);
        TPrazostipovendaDao(conexao_).ExcluirDoTipoVenda(Codigo);
    });
}
